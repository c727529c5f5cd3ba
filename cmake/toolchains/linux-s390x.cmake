# Linux on IBM Z (s390x): big-endian, so the program's bytes are shown not to depend on the
# order of bytes in a word. Debian's g++-s390x-linux-gnu, run by qemu-user. Tested only, not
# a download.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-s390x -L /usr/s390x-linux-gnu)

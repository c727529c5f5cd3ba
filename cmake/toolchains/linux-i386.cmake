# 32-bit PCs: Debian's g++-i686-linux-gnu. Where the kernel runs 32-bit x86 programs, as
# Debian's amd64 kernels do, the tests run on the processor itself through the cross C
# library's loader, several times as fast as under qemu-user, which runs them elsewhere.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(kurve_i386_loader /usr/i686-linux-gnu/lib/ld-linux.so.2)
execute_process(COMMAND ${kurve_i386_loader} --help RESULT_VARIABLE kurve_i386_runs
  OUTPUT_QUIET ERROR_QUIET)
if(kurve_i386_runs EQUAL 0)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${kurve_i386_loader} --library-path /usr/i686-linux-gnu/lib)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-i386 -L /usr/i686-linux-gnu)
endif()

# WebAssembly with WASI, which CMake 3.25 does not know: without a file of this name it warns
# on every configure and leaves a CopyOfCMakeCache.txt behind. CMake's generic defaults
# (static libraries, executables without a suffix) are what this system needs; nothing is
# changed here.

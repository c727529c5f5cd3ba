# Windows PCs: Debian's mingw-w64 (the POSIX-threads flavour, whose runtime the program
# links in), run by wine (through run-wine, which keeps wine's own notes off standard error).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-wine)

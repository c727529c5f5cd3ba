# Browsers (and any WebAssembly runtime with WASI): Debian's clang 14 with wasi-libc and
# libc++ for wasm32, run by Node's WASI (cmake/toolchains/run-wasi.mjs).
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSROOT /usr)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-warnings ${CMAKE_CURRENT_LIST_DIR}/run-wasi.mjs)
# Where CMake finds Platform/WASI.cmake.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../platforms)

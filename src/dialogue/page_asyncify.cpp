// Room in the page's program where web/asyncify.js saves the program's stack while the page
// waits for a line: Asyncify's record of where the saved stack starts and ends (two
// addresses, 32-bit in WebAssembly), then the stack itself. In the program's own data,
// because memory grown from outside would be taken by malloc, which claims all memory up to
// the end when it first runs. The WebAssembly link exports its address (src/CMakeLists.txt).
struct AsyncifyData {
  char* start;
  char* end;
  char stack[16 * 1024];
};

extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): written by the page
AsyncifyData kurve_asyncify_data = {
    kurve_asyncify_data.stack, kurve_asyncify_data.stack + sizeof kurve_asyncify_data.stack, {}};
}

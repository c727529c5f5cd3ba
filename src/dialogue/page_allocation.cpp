// The page's program allocates straight through malloc. The C++ library's operator new calls
// a new-handler through a function pointer when memory runs out; in WebAssembly, Asyncify
// must then assume that every function that allocates may wait for input, and instruments
// them all (some 70 KB of the page). The program sets no new-handler, so failing is the same.
#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  std::abort();
}

void* operator new[](std::size_t size) {
  return operator new(size);
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete[](void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}

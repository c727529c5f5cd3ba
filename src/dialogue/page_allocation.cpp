// The page's program allocates straight through malloc. The C++ library's operator new calls
// a new-handler through a function pointer when memory runs out; in WebAssembly, Asyncify
// must then assume that every function that allocates may wait for input, and instruments
// them all (some 70 KB of the page). The program sets no new-handler, so failing is the same.
//
// In WebAssembly malloc is this file's too: the C library's (dlmalloc, 9 KB, some 4 KB of
// the packed page) serves a program that runs once and ends. Here a block is 16·2ᵏ bytes,
// its class k in a header of 16 bytes (the alignment malloc owes), taken from the end of
// memory, which grows by whole pages as it is needed; a freed block waits on its class's
// list for the next allocation of that class. No block is split or merged: a run's blocks
// take at most twice what it asks for. What the program computes is the same either way.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__wasm__)
extern "C" unsigned char __heap_base;  // the linker's: where the heap starts

namespace {

constexpr std::size_t kHeader = 16;
constexpr std::size_t kPage = 65536;
constexpr unsigned kClasses = 28;  // up to 2 GiB
void* free_blocks[kClasses];
std::uintptr_t heap_top = 0;
std::uintptr_t heap_end = 0;

unsigned char* new_block(std::size_t bytes) {
  if (heap_top == 0) {
    heap_top = (reinterpret_cast<std::uintptr_t>(&__heap_base) + kHeader - 1) & ~(kHeader - 1);
    heap_end = __builtin_wasm_memory_size(0) * kPage;
  }
  if (heap_end - heap_top < bytes) {
    const std::size_t pages = (bytes - (heap_end - heap_top) + kPage - 1) / kPage;
    if (__builtin_wasm_memory_grow(0, pages) == SIZE_MAX) return nullptr;
    heap_end += pages * kPage;
  }
  auto* block = reinterpret_cast<unsigned char*>(heap_top);
  heap_top += bytes;
  return block;
}

}  // namespace

extern "C" void* malloc(std::size_t size) {
  unsigned k = 0;
  while (k < kClasses && (std::size_t{16} << k) - kHeader < size) ++k;
  if (k == kClasses) return nullptr;
  unsigned char* block = nullptr;
  if (free_blocks[k] != nullptr) {
    block = static_cast<unsigned char*>(free_blocks[k]);
    std::memcpy(&free_blocks[k], block, sizeof free_blocks[k]);
  } else {
    block = new_block(std::size_t{16} << k);
    if (block == nullptr) return nullptr;
  }
  std::memcpy(block, &k, sizeof k);
  return block + kHeader;
}

extern "C" void free(void* memory) {
  if (memory == nullptr) return;
  unsigned char* block = static_cast<unsigned char*>(memory) - kHeader;
  unsigned k = 0;
  std::memcpy(&k, block, sizeof k);
  std::memcpy(block, &free_blocks[k], sizeof free_blocks[k]);
  free_blocks[k] = block;
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  void* memory = malloc(count * size);
  if (memory != nullptr) std::memset(memory, 0, count * size);
  return memory;
}
#endif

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

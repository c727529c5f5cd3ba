// Limbs in the number up to two, on the heap beyond.
#include "exact/limbs.hpp"

#include <algorithm>

namespace kurve {

// The capacity starts at the two limbs within the number, so the copy's block is sized by the
// limbs in use, not by the other's capacity: a number shrunk to two limbs is copied without a
// block.
Limbs::Limbs(const Limbs& other) : size_(other.size_) {
  room_for(other.size_);
  std::copy_n(other.data(), other.size_, data());
}

Limbs::Limbs(Limbs&& other) noexcept {
  take(other);
}

Limbs& Limbs::operator=(const Limbs& other) {
  if (this == &other) return *this;
  room_for(other.size_);
  std::copy_n(other.data(), other.size_, data());
  size_ = other.size_;
  return *this;
}

Limbs& Limbs::operator=(Limbs&& other) noexcept {
  if (this == &other) return *this;
  // The old block must go before take overwrites the pointer to it.
  if (on_heap()) delete[] heap_;
  take(other);
  return *this;
}

void Limbs::assign(std::size_t count, std::uint32_t limb) {
  room_for(count);
  size_ = static_cast<std::uint32_t>(count);
  std::fill_n(data(), count, limb);
}

void Limbs::room_for(std::size_t count) {
  if (count <= capacity_) return;
  if (on_heap()) delete[] heap_;
  heap_ = new std::uint32_t[count];
  capacity_ = static_cast<std::uint32_t>(count);
}

void Limbs::take(Limbs& other) noexcept {
  size_ = other.size_;
  capacity_ = other.capacity_;
  if (other.on_heap()) {
    heap_ = other.heap_;
    // Back at kInline, the other no longer counts as on the heap, so its destructor leaves alone
    // the block that now belongs here.
    other.capacity_ = kInline;
  } else {
    std::copy_n(other.inline_, other.size_, inline_);
  }
  other.size_ = 0;
}

void Limbs::grow(std::size_t count) {
  auto* const block = new std::uint32_t[count];
  // Copied before heap_ is set: the pointer shares its storage with the inline limbs and would
  // overwrite them.
  std::copy_n(data(), size_, block);
  if (on_heap()) delete[] heap_;
  heap_ = block;
  capacity_ = static_cast<std::uint32_t>(count);
}

bool operator==(const Limbs& a, const Limbs& b) {
  return a.size_ == b.size_ && std::equal(a.data(), a.data() + a.size_, b.data());
}

}  // namespace kurve

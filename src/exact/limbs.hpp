// The 32-bit limbs of a whole number, up to two of them (64 bits) in the number itself, where
// a pointer to longer ones would be: most numbers of a school function's discussion fit
// there, so making, copying and dropping one allocates nothing. Longer ones live on the heap,
// as a vector's would. Two, not four: four made every number larger on wasm32 (28 bytes where
// a vector's were 16), and the page's run outgrew the stack it had.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kurve {

class Limbs {
 public:
  // Provided, not defaulted: clang 14 cannot make a `const` one of a class whose union has a
  // member without an initializer (const Rational zero;).
  Limbs() noexcept {}  // NOLINT(modernize-use-equals-default)
  // `count` limbs of 0.
  explicit Limbs(std::size_t count) { assign(count, 0); }
  Limbs(const Limbs& other);
  Limbs(Limbs&& other) noexcept;
  Limbs& operator=(const Limbs& other);
  Limbs& operator=(Limbs&& other) noexcept;
  ~Limbs() {
    if (on_heap()) delete[] heap_;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint32_t* data() { return on_heap() ? heap_ : inline_; }
  const std::uint32_t* data() const { return on_heap() ? heap_ : inline_; }
  std::uint32_t& operator[](std::size_t i) { return data()[i]; }
  std::uint32_t operator[](std::size_t i) const { return data()[i]; }
  std::uint32_t back() const { return data()[size_ - 1]; }

  void clear() { size_ = 0; }
  void pop_back() { --size_; }
  void push_back(std::uint32_t limb) {
    if (size_ == capacity_) grow(2 * static_cast<std::size_t>(capacity_));
    data()[size_++] = limb;
  }
  // `count` limbs of `limb`, the ones before forgotten.
  void assign(std::size_t count, std::uint32_t limb);
  // Room for `count` limbs without another allocation; the limbs stay.
  void reserve(std::size_t count) {
    if (count > capacity_) grow(count);
  }

  friend bool operator==(const Limbs& a, const Limbs& b);

 private:
  static constexpr std::uint32_t kInline = 2;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInline;  // above kInline exactly where the limbs are on the heap
  union {
    std::uint32_t inline_[kInline] = {};
    std::uint32_t* heap_;
  };

  bool on_heap() const { return capacity_ > kInline; }
  // To a heap block of `count` limbs, count > capacity_, keeping the limbs.
  void grow(std::size_t count);
  // Room for `count` limbs, the ones there forgotten: a heap block of `count` where the
  // capacity is less.
  void room_for(std::size_t count);
  // The limbs of `other`, which is left empty; this number holds no heap block before.
  void take(Limbs& other) noexcept;
};

}  // namespace kurve

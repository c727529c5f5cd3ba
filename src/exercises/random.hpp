// The exercises' random numbers: a generator of our own, written out, so that the same seed
// gives the same numbers on every machine and with every standard library (whose
// distributions differ). SplitMix64 (Steele, Lea and Flood; Vigna's reference code): a
// 64-bit counter stepped by the golden ratio and mixed by two multiplications.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kurve {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // The next 64 bits.
  //   seed 0 -> 0xe220a8397b1dcdaf, 0x6e789e6aa1b965f4, 0x06c45d188009454f, ...
  std::uint64_t next();

  // A whole number from 0 to n − 1, each as likely (draws above the last whole multiple of n
  // are drawn again rather than folded onto the small numbers); n > 0.
  int below(int n);

  // One of the values of a list, each as likely.
  template <class T, std::size_t N>
  const T& pick(const T (&values)[N]) {
    return values[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace kurve

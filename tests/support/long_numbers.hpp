// Long whole numbers for the exact arithmetic's random tests: drawn word by word, and read
// into the second arithmetic in base 10^9 (decimal_integer.hpp), which answers apart from the
// program's own.
#pragma once

#include <cstdint>
#include <random>

#include "exact/big_integer.hpp"
#include "support/decimal_integer.hpp"

namespace kurve::test_support {

// n in base 10^9, from its binary limbs.
inline DecimalInteger reference_of(const BigInteger& n) {
  DecimalInteger value(0);
  DecimalInteger place(1);
  for (std::size_t i = 0; i < n.limb_count(); ++i) {
    value = value + DecimalInteger(std::int64_t{n.limb(i)}) * place;
    place = place * DecimalInteger(std::int64_t{1} << 32);
  }
  return n.sign() < 0 ? DecimalInteger(-1) * value : value;
}

// Above 0, of 1 to most_words words, a quarter of them all ones (the carries' worst case).
inline BigInteger random_long(std::mt19937& random, int most_words) {
  const int words = 1 + static_cast<int>(random() % static_cast<unsigned>(most_words));
  BigInteger n;
  for (int i = 0; i < words; ++i) {
    const std::uint32_t word =
        random() % 4 == 0 ? 0xffffffff : static_cast<std::uint32_t>(random());
    n = n + BigInteger::shifted(word, 32 * i);
  }
  return n.is_zero() ? BigInteger(1) : n;
}

// The same with either sign.
inline BigInteger random_signed(std::mt19937& random, int most_words) {
  const BigInteger n = random_long(random, most_words);
  return random() % 2 == 0 ? n : -n;
}

}  // namespace kurve::test_support

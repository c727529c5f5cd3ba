// Short binary bounds around exact numbers. Most comparisons of the curve discussion are far
// from a tie, and bounds of 128 bits decide them in a few products of four words, where the
// exact cross products of numbers of thousands of bits (coefficients near the ends of the
// doubles) cost a million instructions each. A bound decides only what it proves; what it
// cannot, the exact comparison decides, as arb encloses first and decides second.
#pragma once

#include <cstdint>
#include <optional>

#include "exact/big_integer.hpp"

namespace kurve {

// sign * mantissa * 2^exponent, the mantissa's top bit set (bit 127), or 0.
struct BinaryNumber {
  std::uint32_t mantissa[4] = {};  // the low word first
  int exponent = 0;
  bool negative = false;  // never for 0
};

// low <= x <= high; every operation rounds its ends outward, so the true result stays
// inside. No allocation: a plain value of a few words.
struct Enclosure {
  BinaryNumber low;
  BinaryNumber high;
};

// Numbers of at most this many bits are compared exactly at once: their exact products are
// as short as the bounds' own.
inline constexpr int kShortBits = 128;

// n itself where it has at most 128 bits, else its top 128 bits and one unit more.
//   5 -> [5, 5]     2^200 + 1 -> [2^200, 2^200 + 2^73]
Enclosure enclose(const BigInteger& n);

Enclosure operator-(const Enclosure& a);
Enclosure operator+(const Enclosure& a, const Enclosure& b);
Enclosure operator-(const Enclosure& a, const Enclosure& b);
Enclosure operator*(const Enclosure& a, const Enclosure& b);
// a * a, never below 0 (a * a of bounds around 0 would be).
Enclosure squared(const Enclosure& a);

// The sign of every number in a, where the bounds prove it: 1, -1, or 0 where a is [0, 0];
// nothing where a holds 0 and more.
std::optional<int> known_sign(const Enclosure& a);
// The sign of x - y for every x in a and y in b, where the bounds prove it.
std::optional<int> known_order(const Enclosure& a, const Enclosure& b);

}  // namespace kurve

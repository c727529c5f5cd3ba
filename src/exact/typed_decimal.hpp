// The number a student typed for a coefficient, as far as the double can tell: the shortest
// decimal that reads back as the same double. 0.12 is 12/100, not the double's
// 0.11999999999999999555910790149937..., and 1e-300 is 10^-300. It is what was typed in every
// ordinary case, and a function of the double alone, the same on every machine.
#pragma once

#include <cstdint>

#include "exact/rational.hpp"

namespace kurve {

// sign digits * 10^exponent, digits without trailing zeros (0 for zero).
struct TypedDecimal {
  bool negative = false;
  std::uint64_t digits = 0;  // at most 17 of them
  int exponent = 0;

  Rational value() const;
};

// The shortest decimal whose reading, to the nearest double with ties to even, is value;
// of those, the one nearest value; of two as near, the one whose last digit is even, at
// every length up to 17 (as ECMAScript's Number::toString, Python's repr and Ryu choose).
// value must be finite; -0 gives 0.
//   0.12 -> 12 * 10^-2     0.1 + 0.2 -> 30000000000000004 * 10^-17     5e-324 -> 5 * 10^-324
//   91682126122994.125 (typed 91682126122994.12) -> 9168212612299412 * 10^-2, not ...13
//   2177439634155480.75 -> 21774396341554808 * 10^-1, not ...07
//   2^-24 = 5.9604644775390625e-8 -> 5960464477539063 * 10^-23: the even ...62 lies outside
//   the narrow half of the interval below a power of two and does not read back
TypedDecimal typed_decimal(double value);

}  // namespace kurve

// A real number known exactly, rounded to decimals the way the report rounds: the digits
// are decided by exact comparisons with the halfway points, never by floating point.
#pragma once

#include <cstdint>

#include <optional>

#include "exact/exact_form.hpp"
#include "exact/exact_real.hpp"

namespace kurve {

// sign digits * 10^exponent, the number rounded half away from zero.
struct RoundedDecimal {
  bool negative;         // the number is below 0, even when the digits are all 0
  std::uint64_t digits;  // the rounded magnitude's digits
  int exponent;          // -6 for six decimals; else digits has six places, 1.00000 to 9.99999
  bool exact;            // the number is exactly the rounded one
};

// Below this the six decimals are written, as the report writes numbers; from it on a
// number is written with six significant digits and a power of ten.
inline constexpr double kLargestFixed = 1e9;

// sign digits * 10^exponent as a fraction, exactly: 25, -1 -> 5/2.
Rational decimal_value(bool negative, std::uint64_t digits, int exponent);

// x to six decimals, as "%f" would write it if it knew x exactly (ties away from zero, a
// tiny negative x is -0.000000), or, from 10^9 on, to six significant digits.
//   1 + sqrt(3)       -> 2.732051, not exact
//   1/2000000         -> 0.000001 (a tie, away from zero), not exact
//   -1/1000000000     -> -0.000000, not exact
RoundedDecimal round_fixed(const ExactReal& x);

// x to `significant` digits (1 to 18) and a power of ten; x must not be 0.
//   2.2e-16 (the double), 2 -> 22 * 10^-17
RoundedDecimal round_significant(const ExactReal& x, int significant);

// An exact number with the roundings the page shows of it, worked out once: each costs a
// search of exact comparisons, and a point's digits are written in several places.
struct RoundedReal {
  ExactReal value{Rational{}};
  RoundedDecimal fixed{false, 0, -6, true};  // round_fixed: the data's digits
  // What the text shows: fixed; or every digit of a finite decimal of up to 17 significant
  // digits (all_digits); or two significant digits of a number that is not 0 but whose
  // fixed digits are all 0.
  RoundedDecimal text{false, 0, -6, true};
  bool all_digits = false;
  // As a textbook writes it, for a fraction or a surd made of whole numbers of at most
  // kLongestExactBits: 2/3, (2 + √7)/3. Longer ones, which only coefficients near the ends of
  // the doubles make, are not simplified: a form of a thousand digits tells a reader nothing
  // its rounded digits do not, and simplifying it costs a gcd of that length.
  std::optional<ExactForm> form;
};

// About 600 decimal digits: every number of a school function, and 10^±300 as typed.
inline constexpr int kLongestExactBits = 2048;
//   1/3 -> 0.333333 both     3/128 -> 0.023438, text 0.0234375     1/3000000 -> text 3.3e-7
RoundedReal round_shown(ExactReal x);

}  // namespace kurve

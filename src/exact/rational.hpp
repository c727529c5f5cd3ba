// Fractions of whole numbers: every finite double is one, and so are sums and products of
// them, so the curve discussion's facts about them can be decided without rounding.
#pragma once

#include <compare>
#include <cstdint>

#include "exact/big_integer.hpp"

namespace kurve {

// A finite double as mantissa * 2^exponent exactly, the mantissa below 2^53; a double that
// is not finite stops (exact_stop).
struct DyadicParts {
  std::uint64_t mantissa;
  int exponent;
  bool negative;
};
DyadicParts dyadic_parts(double value);

// numerator / denominator, the denominator above 0: each operation asserts it of its
// operands. Not reduced: only compared and combined.
//
// A fraction that cannot be stops the program in every build (exact_stop) rather than go on
// with a number made up: a double that is not finite, and a division by 0.
// Callers see to it first: the exact analysis runs only on finite coefficients
// (Examination::finite), and the page's steps and graph stop where one is not.
struct Rational {
  BigInteger numerator;
  BigInteger denominator{1};

  // The exact value of a finite double, in lowest terms: 0.1 -> 3602879701896397 / 2^55,
  // 1.0 -> 1 / 1, -0.0 -> 0 / 1. An infinity or NaN is refused (see above).
  static Rational of(double value);

  int sign() const { return numerator.sign(); }
  // The same number in lowest terms, the denominator above 0: 6/-4 -> -3/2, 0/7 -> 0/1.
  Rational reduced() const;
  // About the value as a double, for first guesses and for drawing, never for a decision:
  // from the top 65 bits or more of numerator and denominator, to a few units of the last
  // place.
  double approximate() const;

  friend Rational operator-(const Rational& a) { return {-a.numerator, a.denominator}; }
  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend Rational operator*(const Rational& a, const Rational& b);
  // b = 0 stops (see above).
  friend Rational operator/(const Rational& a, const Rational& b);
  friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);
  friend bool operator==(const Rational& a, const Rational& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }
};

}  // namespace kurve

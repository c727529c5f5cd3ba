// Fractions of whole numbers: every finite double is one, and so are sums and products of
// them, so the curve discussion's facts about them can be decided without rounding.
#pragma once

#include <compare>
#include <cstdint>

#include "analysis/big_integer.hpp"

namespace kurve {

// A finite double as mantissa * 2^exponent exactly, the mantissa below 2^53.
struct DyadicParts {
  std::uint64_t mantissa;
  int exponent;
  bool negative;
};
DyadicParts dyadic_parts(double value);

// numerator / denominator, the denominator above 0. Not reduced: only compared and combined.
struct Rational {
  BigInteger numerator;
  BigInteger denominator{1};

  // The exact value of a finite double: 0.1 -> 3602879701896397 / 2^55.
  static Rational of(double value);

  int sign() const { return numerator.sign(); }
  // The nearest double, for first guesses only.
  double approximate() const;

  friend Rational operator-(const Rational& a) { return {-a.numerator, a.denominator}; }
  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend Rational operator*(const Rational& a, const Rational& b);
  // b must not be 0.
  friend Rational operator/(const Rational& a, const Rational& b);
  friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);
  friend bool operator==(const Rational& a, const Rational& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }
};

}  // namespace kurve

// Fractions of whole numbers: every finite double is one, and so are sums and products of
// them, so the curve discussion's facts about them can be decided without rounding.
#pragma once

#include <compare>
#include <cstdint>
#include <utility>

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

// numerator / denominator, always in lowest terms, as mini-gmp's mpq: the denominator above
// 0 and no factor common to both, so 0 is 0/1 and each number has one form. Every
// construction and every operation gives that form, so two fractions are equal exactly
// where their parts are.
//
// A fraction that cannot be stops the program in every build (exact_stop) rather than go on
// with a number made up: a double that is not finite, a denominator 0 and a division by 0.
// Callers see to it first: the exact analysis runs only on finite coefficients
// (Examination::finite), and the page's steps and graph stop where one is not.
class Rational {
 public:
  Rational() = default;  // 0
  // n / 1.
  explicit Rational(BigInteger n) : numerator_(std::move(n)) {}
  // n / d in lowest terms: 6, -4 -> -3/2; 0, 7 -> 0/1; d = 0 stops.
  Rational(BigInteger n, BigInteger d);

  // The exact value of a finite double: 0.1 -> 3602879701896397 / 2^55, 1.0 -> 1 / 1,
  // -0.0 -> 0 / 1. An infinity or NaN stops.
  static Rational of(double value);
  // 10^exponent, for an exponent of either sign: 3 -> 1000/1, -2 -> 1/100.
  static Rational power_of_ten(int exponent);

  const BigInteger& numerator() const { return numerator_; }
  const BigInteger& denominator() const { return denominator_; }  // above 0
  int sign() const { return numerator_.sign(); }
  // Whether the denominator is 1.
  bool is_whole() const { return denominator_.limb_count() == 1 && denominator_.limb(0) == 1; }
  // About the value as a double, for first guesses and for drawing, never for a decision:
  // from the top 65 bits or more of numerator and denominator, to a few units of the last
  // place.
  double approximate() const;

  friend Rational operator-(const Rational& a) {
    return {-a.numerator_, a.denominator_, kLowestTerms};
  }
  // Cheaply in lowest terms, as GMP's mpq: a sum takes the gcd of the denominators first, a
  // product cancels across (a/b * c/d: gcd(a, d) and gcd(c, b)) before it multiplies.
  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend Rational operator*(const Rational& a, const Rational& b);
  // b = 0 stops.
  friend Rational operator/(const Rational& a, const Rational& b);
  friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);
  friend bool operator==(const Rational& a, const Rational& b) = default;

 private:
  // For parts already in lowest terms, the denominator above 0: nothing to reduce.
  enum LowestTerms { kLowestTerms };
  Rational(BigInteger n, BigInteger d, LowestTerms)
      : numerator_(std::move(n)), denominator_(std::move(d)) {}
  // a + b, or a - b where subtract.
  static Rational sum(const Rational& a, const Rational& b, bool subtract);

  BigInteger numerator_;
  BigInteger denominator_{1};
};

// |x|.
//   -3/2 -> 3/2
Rational absolute(const Rational& x);

}  // namespace kurve

// Fractions of whole numbers, exactly.
#include "exact/rational.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>

#include "exact/enclosure.hpp"
#include "exact/exact_stop.hpp"

namespace kurve {
namespace {

// The denominator above 0: only then is the order of the cross products the values' order.
[[maybe_unused]] bool proper(const Rational& r) {
  return r.denominator.sign() > 0;
}

}  // namespace

DyadicParts dyadic_parts(double value) {
  if (!std::isfinite(value)) exact_stop("a fraction of a double that is not finite");
  // As the number writer takes a double apart: its bits are sign, exponent, mantissa.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(value));
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t stored = bits & ((std::uint64_t{1} << 52) - 1);
  return {.mantissa = biased == 0 ? stored : stored | (std::uint64_t{1} << 52),
          .exponent = (biased == 0 ? 1 : biased) - 1075,
          .negative = std::signbit(value)};
}

Rational Rational::of(double value) {
  const DyadicParts parts = dyadic_parts(value);
  Rational result;  // 0/1, as 0 and -0 stay
  if (parts.mantissa == 0) return result;
  if (parts.exponent >= 0) {
    result.numerator = BigInteger::shifted(parts.mantissa, parts.exponent);
  } else {
    // In lowest terms: 1.0 is 1/1, not 2^52/2^52. Every product and sum after it is then
    // as short as the numbers a school uses.
    const int halvings = std::min(std::countr_zero(parts.mantissa), -parts.exponent);
    result.numerator = BigInteger::shifted(parts.mantissa >> halvings, 0);
    result.denominator = BigInteger::shifted(1, -parts.exponent - halvings);
  }
  if (parts.negative) result.numerator = -result.numerator;
  return result;
}

double Rational::approximate() const {
  // Both ends scaled into the doubles' range first, so that huge over huge is not inf/inf.
  const int shift = std::max(numerator.bit_length(), denominator.bit_length()) - 1000;
  if (shift <= 0) return numerator.approximate() / denominator.approximate();
  return numerator.approximate(shift) / denominator.approximate(shift);
}

Rational Rational::reduced() const {
  assert(!denominator.is_zero() && "a fraction with the denominator 0");
  if (numerator.is_zero()) return {};
  const BigInteger common = gcd(numerator, denominator);
  Rational result{divide(numerator, common).quotient, divide(denominator, common).quotient};
  if (result.denominator.sign() < 0) return {-result.numerator, -result.denominator};
  return result;
}

Rational operator+(const Rational& a, const Rational& b) {
  assert(proper(a) && proper(b) && "a fraction whose denominator is not above 0");
  if (a.denominator == b.denominator) return {a.numerator + b.numerator, a.denominator};
  return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

// As the sum, without the copy of b that a + (-b) makes.
Rational operator-(const Rational& a, const Rational& b) {
  assert(proper(a) && proper(b) && "a fraction whose denominator is not above 0");
  if (a.denominator == b.denominator) return {a.numerator - b.numerator, a.denominator};
  return {a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator};
}

Rational operator*(const Rational& a, const Rational& b) {
  assert(proper(a) && proper(b) && "a fraction whose denominator is not above 0");
  return {a.numerator * b.numerator, a.denominator * b.denominator};
}

Rational operator/(const Rational& a, const Rational& b) {
  assert(proper(a) && proper(b) && "a fraction whose denominator is not above 0");
  if (b.sign() == 0) exact_stop("a division by 0");
  BigInteger numerator = a.numerator * b.denominator;
  BigInteger denominator = a.denominator * b.numerator;
  if (denominator.sign() < 0) return {-numerator, -denominator};
  return {numerator, denominator};
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
  assert(proper(a) && proper(b) && "a fraction whose denominator is not above 0");
  // Denominators are positive: the order of the cross products is the order of the values,
  // decided by their bounds where those are apart, exactly where not.
  const auto longest = std::max({a.numerator.bit_length(), a.denominator.bit_length(),
                                 b.numerator.bit_length(), b.denominator.bit_length()});
  if (longest > kShortBits) {
    const std::optional<int> order = known_order(enclose(a.numerator) * enclose(b.denominator),
                                                 enclose(b.numerator) * enclose(a.denominator));
    if (order) return *order <=> 0;
  }
  return a.numerator * b.denominator <=> b.numerator * a.denominator;
}

}  // namespace kurve

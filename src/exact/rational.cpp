// Fractions of whole numbers, exactly, in lowest terms.
#include "exact/rational.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "exact/enclosure.hpp"
#include "exact/exact_stop.hpp"

namespace kurve {
namespace {

// Whether |n| is 1: a denominator of a whole number, or a divisor that changes nothing.
bool is_unit(const BigInteger& n) {
  return n.limb_count() == 1 && n.limb(0) == 1;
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

Rational::Rational(BigInteger n, BigInteger d) {
  if (d.is_zero()) exact_stop("a fraction with the denominator 0");
  if (n.is_zero()) return;  // 0/1
  if (!is_unit(d)) {
    if (const std::optional<BigInteger> g = common_factor(n, d)) {
      n = whole_quotient(n, *g);
      d = whole_quotient(d, *g);
    }
  }
  if (d.sign() < 0) {
    n = -n;
    d = -d;
  }
  numerator_ = std::move(n);
  denominator_ = std::move(d);
}

Rational Rational::of(double value) {
  const DyadicParts parts = dyadic_parts(value);
  if (parts.mantissa == 0) return {};  // 0 and -0 alike
  BigInteger n;
  BigInteger d(1);
  if (parts.exponent >= 0) {
    n = BigInteger::shifted(parts.mantissa, parts.exponent);
  } else {
    // An odd mantissa over a power of two, or a whole number: in lowest terms at once.
    const int halvings = std::min(std::countr_zero(parts.mantissa), -parts.exponent);
    n = BigInteger::shifted(parts.mantissa >> halvings, 0);
    d = BigInteger::shifted(1, -parts.exponent - halvings);
  }
  if (parts.negative) n = -n;
  return {std::move(n), std::move(d), kLowestTerms};
}

Rational Rational::power_of_ten(int exponent) {
  if (exponent >= 0) return {BigInteger::power_of_ten(exponent), BigInteger(1), kLowestTerms};
  return {BigInteger(1), BigInteger::power_of_ten(-exponent), kLowestTerms};
}

double Rational::approximate() const {
  // Both ends scaled into the doubles' range first, so that huge over huge is not inf/inf.
  const int shift = std::max(numerator_.bit_length(), denominator_.bit_length()) - 1000;
  if (shift <= 0) return numerator_.approximate() / denominator_.approximate();
  return numerator_.approximate(shift) / denominator_.approximate(shift);
}

Rational Rational::sum(const Rational& a, const Rational& b, bool subtract) {
  const auto combined = [subtract](const BigInteger& x, const BigInteger& y) {
    return subtract ? x - y : x + y;
  };
  if (a.denominator_ == b.denominator_) {
    BigInteger n = combined(a.numerator_, b.numerator_);
    if (a.is_whole()) return {std::move(n), a.denominator_, kLowestTerms};
    // a/d + b/d: only a factor of d can be common.
    if (const std::optional<BigInteger> g = common_factor(n, a.denominator_)) {
      return {whole_quotient(n, *g), whole_quotient(a.denominator_, *g), kLowestTerms};
    }
    return {std::move(n), a.denominator_, kLowestTerms};
  }
  // A whole number and a fraction n/d: the sum's numerator is n modulo d, prime to it.
  if (a.is_whole()) {
    return {combined(a.numerator_ * b.denominator_, b.numerator_), b.denominator_, kLowestTerms};
  }
  if (b.is_whole()) {
    return {combined(a.numerator_, b.numerator_ * a.denominator_), a.denominator_, kLowestTerms};
  }
  const std::optional<BigInteger> g = common_factor(a.denominator_, b.denominator_);
  if (!g) {
    // Denominators without a common factor: the cross sum is prime to their product.
    return {combined(a.numerator_ * b.denominator_, b.numerator_ * a.denominator_),
            a.denominator_ * b.denominator_, kLowestTerms};
  }
  // Over the least common multiple a.d (b.d / g), where only a factor of g can be common.
  const BigInteger a_rest = whole_quotient(a.denominator_, *g);
  const BigInteger b_rest = whole_quotient(b.denominator_, *g);
  BigInteger n = combined(a.numerator_ * b_rest, b.numerator_ * a_rest);
  if (const std::optional<BigInteger> h = common_factor(n, *g)) {
    return {whole_quotient(n, *h), whole_quotient(a.denominator_, *h) * b_rest, kLowestTerms};
  }
  return {std::move(n), a.denominator_ * b_rest, kLowestTerms};
}

Rational operator+(const Rational& a, const Rational& b) {
  return Rational::sum(a, b, false);
}

Rational operator-(const Rational& a, const Rational& b) {
  return Rational::sum(a, b, true);
}

namespace {

// (an / ad) (bn / bd) for parts in lowest terms, ad and bd not 0 of either sign: each
// numerator's factors in common with the other's denominator cancelled first, so the
// product is in lowest terms, the sign then moved into the numerator.
struct Product {
  BigInteger numerator;
  BigInteger denominator;
};

Product product(const BigInteger& an, const BigInteger& ad, const BigInteger& bn,
                const BigInteger& bd) {
  const std::optional<BigInteger> g = is_unit(bd) ? std::nullopt : common_factor(an, bd);
  const std::optional<BigInteger> h = is_unit(ad) ? std::nullopt : common_factor(bn, ad);
  Product p;
  if (!g && !h) {
    p = {an * bn, ad * bd};
  } else {
    p.numerator = (g ? whole_quotient(an, *g) : an) * (h ? whole_quotient(bn, *h) : bn);
    p.denominator = (h ? whole_quotient(ad, *h) : ad) * (g ? whole_quotient(bd, *g) : bd);
  }
  if (p.denominator.sign() < 0) {
    p.numerator = -p.numerator;
    p.denominator = -p.denominator;
  }
  return p;
}

}  // namespace

Rational operator*(const Rational& a, const Rational& b) {
  if (a.sign() == 0 || b.sign() == 0) return {};
  Product p = product(a.numerator_, a.denominator_, b.numerator_, b.denominator_);
  return {std::move(p.numerator), std::move(p.denominator), Rational::kLowestTerms};
}

Rational operator/(const Rational& a, const Rational& b) {
  if (b.sign() == 0) exact_stop("a division by 0");
  if (a.sign() == 0) return {};
  Product p = product(a.numerator_, a.denominator_, b.denominator_, b.numerator_);
  return {std::move(p.numerator), std::move(p.denominator), Rational::kLowestTerms};
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
  if (a.sign() != b.sign()) return a.sign() <=> b.sign();
  if (a.denominator_ == b.denominator_) return a.numerator_ <=> b.numerator_;
  // Denominators are positive: the order of the cross products is the order of the values,
  // decided by their bounds where those are apart, exactly where not.
  const auto longest = std::max({a.numerator_.bit_length(), a.denominator_.bit_length(),
                                 b.numerator_.bit_length(), b.denominator_.bit_length()});
  if (longest > kShortBits) {
    const std::optional<int> order = known_order(enclose(a.numerator_) * enclose(b.denominator_),
                                                 enclose(b.numerator_) * enclose(a.denominator_));
    if (order) return *order <=> 0;
  }
  return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
}

Rational absolute(const Rational& x) {
  return x.sign() < 0 ? -x : x;
}

}  // namespace kurve

// Fractions in lowest terms and roots with their square factors taken out.
#include "exact/exact_form.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace kurve {
namespace {

// Trial divisors go up to this; beyond it only the test for a whole square is made.
constexpr std::uint32_t kLargestTrialDivisor = 1000;

// v = outside^2 * inside, inside without the square factors found; v > 0.
struct SplitRoot {
  BigInteger outside;
  BigInteger inside;
};

// 2, 3, then 5, 7, 11, 13, ...: the numbers 6k ± 1. A composite divisor finds nothing, as
// its primes were taken out before it.
std::uint32_t next_trial_divisor(std::uint32_t d) {
  if (d < 5) return d == 2 ? 3 : 5;
  return d % 6 == 5 ? d + 2 : d + 4;
}

SplitRoot split_root(const BigInteger& v) {
  BigInteger outside(1);
  BigInteger single(1);  // the primes found an odd number of times, once each
  BigInteger rest = v;
  bool rest_square_free = false;
  for (std::uint32_t d = 2; d <= kLargestTrialDivisor; d = next_trial_divisor(d)) {
    const BigInteger divisor(std::int64_t{d});
    // No prime below d is left in rest: below d^2 it is 1 or a prime.
    if (rest < divisor * divisor) {
      rest_square_free = true;
      break;
    }
    bool odd = false;
    while (rest.magnitude_remainder(d) == 0) {
      rest = whole_quotient(rest, divisor);
      odd = !odd;
      if (!odd) outside = outside * divisor;
    }
    if (odd) single = single * divisor;
  }
  if (!rest_square_free) {
    if (const std::optional<BigInteger> root = exact_square_root(rest)) {
      outside = outside * *root;
      rest = BigInteger(1);
    }
  }
  return {std::move(outside), single * rest};
}

}  // namespace

int ExactForm::bit_length() const {
  return std::max({whole.bit_length(), root_factor.bit_length(), radicand.bit_length(),
                   denominator.bit_length()});
}

ExactForm exact_form(const Rational& x) {
  ExactForm form;
  form.whole = x.numerator();
  form.denominator = x.denominator();
  return form;
}

ExactForm exact_form(const QuadraticSurd& s) {
  if (s.b().is_zero() || s.v().is_zero()) return exact_form(Rational(s.a(), s.w()));
  SplitRoot root = split_root(s.v());
  BigInteger factor = s.b() * root.outside;
  if (root.inside == BigInteger(1)) return exact_form(Rational(s.a() + factor, s.w()));
  // w > 0, so the common factor leaves the denominator above 0.
  const BigInteger common = gcd(gcd(s.a(), factor), s.w());
  ExactForm form;
  form.whole = whole_quotient(s.a(), common);
  form.root_factor = whole_quotient(factor, common);
  form.radicand = std::move(root.inside);
  form.denominator = whole_quotient(s.w(), common);
  return form;
}

std::optional<ExactForm> exact_form(const ExactReal& x) {
  switch (x.kind) {
    case ExactReal::Kind::Fraction:
      return exact_form(x.fraction);
    case ExactReal::Kind::Surd:
      return exact_form(x.surd);
    case ExactReal::Kind::Zero:
      break;
  }
  return std::nullopt;
}

}  // namespace kurve

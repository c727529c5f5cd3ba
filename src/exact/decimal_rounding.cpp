// Decimal digits decided by exact comparisons: a search among the halfway points, started
// at a floating-point guess and widened until it brackets the number.
#include "exact/decimal_rounding.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "console/fixed_format.hpp"

namespace kurve {
namespace {

// Every number of the curve discussion lies within 10^(+-kReach): the farthest are cubes of
// quotients of doubles such as W's value a2^3 / a3^2, up to 2^(3 * 1024 + 2 * 1074), about
// 10^1571, and their inverses.
constexpr int kReach = 4000;

// (2m + 1) / 2 * 10^exponent: halfway between m and m + 1 in units of 10^exponent, as a
// numerator and a denominator in any terms, compared as they are. The power of ten is made
// once for a whole search, not for each of its dozens of comparisons.
class Halfways {
 public:
  explicit Halfways(int exponent)
      : up_(exponent >= 0),
        scale_(BigInteger::power_of_ten(exponent >= 0 ? exponent : -exponent)),
        denominator_(BigInteger(2) * (up_ ? BigInteger(1) : scale_)) {}

  // The sign of x - the halfway point after m, or x + it where negative.
  int compare_after(const BoundedReal& x, bool negative, std::uint64_t m) const {
    const BigInteger odd(static_cast<std::int64_t>(2 * m + 1));
    const BigInteger numerator = up_ ? odd * scale_ : odd;
    return compare(x, negative ? -numerator : numerator, denominator_);
  }

 private:
  bool up_;
  BigInteger scale_;
  BigInteger denominator_;
};

// The smallest n in (low, high] for which holds(n) is true, given that holds is false up to
// some n and true from there, holds(high) is true and holds(low) false. Starts next to
// guess and doubles its steps, so a good guess costs a few tests and a bad one a few dozen.
template <typename Test>
std::int64_t first_true(std::int64_t low, std::int64_t high, std::int64_t guess,
                        const Test& holds) {
  guess = std::max(low + 1, std::min(high, guess));
  std::int64_t step = 1;
  if (holds(guess)) {
    high = guess;
    while (high - step > low && holds(high - step)) {
      high -= step;
      step *= 2;
    }
    low = std::max(low, high - step);
  } else {
    low = guess;
    while (low + step < high && !holds(low + step)) {
      low += step;
      step *= 2;
    }
    high = std::min(high, low + step);
  }
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (holds(middle) ? high : low) = middle;
  }
  return high;
}

// Rounds |x| in units of 10^exponent to a whole number between low and high (both ends
// known to hold it), starting next to 10^log10_guess.
std::uint64_t rounded_units(const BoundedReal& x, bool negative, int exponent, std::int64_t low,
                            std::int64_t high, double log10_guess) {
  const Halfways halfway(exponent);
  // |x| below the halfway point after m: then m is the rounded magnitude (ties go up).
  const auto below_halfway_after = [&](std::int64_t m) {
    const int side = halfway.compare_after(x, negative, static_cast<std::uint64_t>(m));
    return negative ? side > 0 : side < 0;
  };
  // Through logarithms: a guess near 10^300 in units of 10^295 is near 10^5, not inf/inf.
  const double scaled = std::pow(10.0, log10_guess - exponent);
  const std::int64_t start = std::isfinite(scaled) && scaled < 9e18
                                 ? static_cast<std::int64_t>(std::llround(scaled))
                                 : low;
  return static_cast<std::uint64_t>(first_true(low, high, start, below_halfway_after));
}

bool equals(const BoundedReal& x, bool negative, std::uint64_t digits, int exponent) {
  return compare(x, decimal_value(negative, digits, exponent)) == 0;
}

}  // namespace

Rational decimal_value(bool negative, std::uint64_t digits, int exponent) {
  assert(digits <= static_cast<std::uint64_t>(INT64_MAX) &&
         "more digits than a whole number holds");
  // The factors of 10 out first, in a word: what is left over 10^-exponent shares 2 or 5.
  for (; exponent < 0 && digits != 0 && digits % 10 == 0; ++exponent) digits /= 10;
  const auto signed_digits = static_cast<std::int64_t>(digits);
  BigInteger n(negative ? -signed_digits : signed_digits);
  if (exponent >= 0) return Rational(n * BigInteger::power_of_ten(exponent));
  return {std::move(n), BigInteger::power_of_ten(-exponent)};
}

RoundedDecimal round_significant(const ExactReal& x, int significant) {
  assert(significant >= 1 && significant <= 18 && "more significant digits than 64 bits hold");
  const BoundedReal bounded(x);
  const int sign = compare(bounded, Rational{});
  assert(sign != 0 && "0 has no significant digits");
  const bool negative = sign < 0;
  const double log = magnitude_log10(x);
  // The power of ten E with 10^E <= |x| < 10^(E + 1): the first E + 1 that |x| is below.
  const auto below_power = [&](std::int64_t e) {
    const Rational p = Rational::power_of_ten(static_cast<int>(e));
    return negative ? compare(bounded, -p) > 0 : compare(bounded, p) < 0;
  };
  const std::int64_t start =
      std::isfinite(log) ? static_cast<std::int64_t>(std::floor(log)) + 1 : 0;
  const int e = static_cast<int>(first_true(-kReach, kReach, start, below_power)) - 1;
  assert(e > -kReach && e < kReach - 1 && "a number beyond the discussion's reach");
  std::int64_t smallest = 1;
  for (int i = 1; i < significant; ++i) smallest *= 10;
  const int exponent = e - (significant - 1);
  std::uint64_t digits =
      rounded_units(bounded, negative, exponent, smallest - 1, smallest * 10, log);
  if (digits == static_cast<std::uint64_t>(smallest * 10)) {  // 9.999996 -> 10.0000
    return {negative, static_cast<std::uint64_t>(smallest), exponent + 1,
            equals(bounded, negative, static_cast<std::uint64_t>(smallest), exponent + 1)};
  }
  return {negative, digits, exponent, equals(bounded, negative, digits, exponent)};
}

namespace {

// The whole numbers a fraction or a surd is made of, at their longest: what simplifying it
// costs (a gcd of numbers that long).
int exact_bits(const ExactReal& x) {
  switch (x.kind) {
    case ExactReal::Kind::Fraction:
      return std::max(x.fraction.numerator().bit_length(), x.fraction.denominator().bit_length());
    case ExactReal::Kind::Surd:
      return std::max({x.surd.a().bit_length(), x.surd.b().bit_length(), x.surd.v().bit_length(),
                       x.surd.w().bit_length()});
    case ExactReal::Kind::Zero:
      break;
  }
  return 0;
}

}  // namespace

RoundedReal round_shown(ExactReal x) {
  RoundedReal r;
  r.fixed = round_fixed(x);
  r.text = r.fixed;
  if (exact_bits(x) <= kLongestExactBits) r.form = exact_form(x);
  // A fraction, or a surd whose root is whole (the p-q formula's ±0.0000005), may be a finite
  // decimal that its digits give in full.
  const bool rational = x.kind == ExactReal::Kind::Fraction || (r.form && !r.form->has_root());
  if (!r.fixed.exact && rational) {
    const RoundedDecimal all = round_significant(x, 17);
    r.all_digits = all.exact;
    if (all.exact) r.text = all;
  }
  // Not 0, yet no digit in six decimals: two significant digits say what it is.
  if (!r.all_digits && r.fixed.digits == 0 && !r.fixed.exact) r.text = round_significant(x, 2);
  r.value = std::move(x);
  return r;
}

namespace {

// x to six decimals by one division of words, where x is a fraction below 10^9 whose
// numerator times 10^6 and denominator fit 64 bits, as nearly all of a school function's do;
// none otherwise. The same digits as the search: the millionths' quotient, one more where
// the remainder is at least half the denominator (halves away from zero), exact where it is
// 0.
std::optional<RoundedDecimal> fixed_of_short_fraction(const ExactReal& x) {
  if (x.kind != ExactReal::Kind::Fraction) return std::nullopt;
  const BigInteger& n = x.fraction.numerator();
  const BigInteger& d = x.fraction.denominator();
  if (n.limb_count() > 2 || d.limb_count() > 2) return std::nullopt;
  const std::uint64_t magnitude = (std::uint64_t{n.limb(1)} << 32) | n.limb(0);
  constexpr auto kScale = static_cast<std::uint64_t>(kFixedScale);
  if (magnitude > UINT64_MAX / kScale) return std::nullopt;
  const std::uint64_t denominator = (std::uint64_t{d.limb(1)} << 32) | d.limb(0);
  const std::uint64_t scaled = magnitude * kScale;
  const std::uint64_t quotient = scaled / denominator;
  const std::uint64_t remainder = scaled % denominator;
  if (quotient >= static_cast<std::uint64_t>(kLargestFixed) * kScale) return std::nullopt;
  const std::uint64_t digits = quotient + (remainder >= denominator - remainder ? 1 : 0);
  return RoundedDecimal{n.sign() < 0, digits, -kFixedDecimals, remainder == 0};
}

}  // namespace

RoundedDecimal round_fixed(const ExactReal& x) {
  if (const std::optional<RoundedDecimal> fast = fixed_of_short_fraction(x)) return *fast;
  // The report's unit and rule (console/fixed_format.hpp): millionths, halves away from zero
  // as rounded_units takes them.
  constexpr int kExponent = -kFixedDecimals;
  const BoundedReal bounded(x);
  const int sign = compare(bounded, Rational{});
  if (sign == 0) return {false, 0, kExponent, true};
  const bool negative = sign < 0;
  const Rational largest = Rational::of(kLargestFixed);
  if (negative ? compare(bounded, -largest) <= 0 : compare(bounded, largest) >= 0) {
    return round_significant(x, 6);
  }
  // |x| < 10^9: at most 10^15 millionths, all below the halfway point after 10^15.
  constexpr auto kMost =
      static_cast<std::int64_t>(kLargestFixed) * static_cast<std::int64_t>(kFixedScale);
  const std::uint64_t digits =
      rounded_units(bounded, negative, kExponent, -1, kMost, magnitude_log10(x));
  return {negative, digits, kExponent, equals(bounded, negative, digits, kExponent)};
}

}  // namespace kurve

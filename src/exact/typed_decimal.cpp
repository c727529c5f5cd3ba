// Candidates of one digit, two digits, ... rounded from the double's exact value, each read
// back through the C library's strtod, which the console's reader trusts for every number
// typed: reading back is what "the same double" means.
#include "exact/typed_decimal.hpp"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "exact/decimal_rounding.hpp"
#include "exact/exact_stop.hpp"

namespace kurve {
namespace {

constexpr int kMostDigits = 17;
// One digit more than the longest candidate, so that a tie of 17 digits (the double
// 100000000000000.125, between ...0.12 and ...0.13) shows as a last digit 5 as one of fewer
// digits does.
constexpr int kRoundedDigits = kMostDigits + 1;

// Whether digits * 10^exponent reads as x, spelt "DDDDeN" as the reader spells it.
bool reads_back(std::uint64_t digits, int exponent, double x) {
  char text[20 + 1 + 12 + 1];
  char* end = std::to_chars(text, text + 20, digits).ptr;
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text - 1, exponent).ptr;
  *end = '\0';
  return std::strtod(text, nullptr) == x;
}

}  // namespace

Rational TypedDecimal::value() const {
  return decimal_value(negative, digits, exponent);
}

TypedDecimal typed_decimal(double value) {
  if (!std::isfinite(value)) exact_stop("a typed decimal of a double that is not finite");
  if (value == 0) return {};
  const bool negative = value < 0;
  const double x = negative ? -value : value;
  const ExactReal exact(Rational::of(x));
  // x to 18 digits, once: each length up to 17 is rounded from these with whole numbers.
  const RoundedDecimal all = round_significant(exact, kRoundedDigits);
  // 10^dropped, the unit of the last of p digits in those 18: 10^17 for one digit.
  std::uint64_t unit = 100000000000000000;
  for (int p = 1; p <= kMostDigits; ++p, unit /= 10) {
    const int dropped = kRoundedDigits - p;
    const int exponent = all.exponent + dropped;
    std::uint64_t nearest = all.digits / unit;
    const std::uint64_t rest = all.digits % unit;
    bool up = rest * 2 > unit;
    if (rest * 2 == unit) {
      // The 18 digits sit on the halfway point of p digits. Where they are x itself, x is a
      // tie and goes to the even digit, as Number::toString, Python's repr and Ryu take it
      // (the 18 digits were rounded half away from zero, which does not say which one is
      // wanted); where they are not, x lies on one side and decides.
      up = all.exact ? nearest % 2 == 1
                     : compare(exact, decimal_value(false, 2 * nearest + 1, exponent) *
                                          Rational(BigInteger(1), BigInteger(2))) > 0;
    }
    if (up) ++nearest;
    // The nearest p digits, and their neighbours: where x's interval is lopsided (at a power
    // of two) the nearest may lie outside it and a neighbour inside.
    for (const std::int64_t step : {0, -1, 1}) {
      std::uint64_t digits = nearest + static_cast<std::uint64_t>(step);
      if (digits == 0 || !reads_back(digits, exponent, x)) continue;
      int e = exponent;
      while (digits % 10 == 0) {
        digits /= 10;
        ++e;
      }
      return {negative, digits, e};
    }
  }
  // Seventeen significant digits always read back; never reached.
  assert(false && "no decimal of 17 digits reads back as the double");
  return {negative, 0, 0};
}

}  // namespace kurve

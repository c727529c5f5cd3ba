// Candidates of one digit, two digits, ... rounded from the double's exact value, each
// checked exactly against the interval of the numbers that read back as the double.
#include "analysis/typed_decimal.hpp"

#include <cassert>
#include <cmath>
#include <compare>
#include <limits>

#include "analysis/cubic_formulas.hpp"
#include "analysis/decimal_rounding.hpp"

namespace kurve {
namespace {

// The decimals that read back as x (x > 0): those strictly between the midpoints to its
// neighbours, and the midpoints themselves where x's mantissa is even (ties to even).
struct ReadBack {
  Rational low;
  Rational high;
  bool ends_included;

  bool holds(const Rational& d) const {
    const std::strong_ordering below = d <=> low;
    const std::strong_ordering above = d <=> high;
    if (std::is_lt(below) || std::is_gt(above)) return false;
    return ends_included || (std::is_gt(below) && std::is_lt(above));
  }
};

ReadBack read_back(double x) {
  const Rational exact = Rational::of(x);
  const double below = std::nextafter(x, 0.0);
  // Above the largest double the next one would be 2^1024: the gap is the one below.
  const double above = std::nextafter(x, std::numeric_limits<double>::infinity());
  const Rational half = fraction(BigInteger(1), BigInteger(2));
  const Rational low = (exact + Rational::of(below)) * half;
  const Rational high = std::isfinite(above) ? (exact + Rational::of(above)) * half
                                             : exact + (exact - Rational::of(below)) * half;
  return {low, high, dyadic_parts(x).mantissa % 2 == 0};
}

}  // namespace

Rational TypedDecimal::value() const {
  return decimal_value(negative, digits, exponent);
}

TypedDecimal typed_decimal(double value) {
  assert(std::isfinite(value) && "only a finite double was typed");
  if (value == 0) return {};
  const bool negative = value < 0;
  const double x = negative ? -value : value;
  const ReadBack interval = read_back(x);
  const ExactReal exact(Rational::of(x));
  for (int p = 1; p <= 17; ++p) {
    const RoundedDecimal r = round_significant(exact, p);
    // The nearest p digits, and their neighbours: where x's interval is lopsided (at a power
    // of two) the nearest may lie outside it and a neighbour inside.
    TypedDecimal best;
    bool found = false;
    for (const std::int64_t step : {0, -1, 1}) {
      const std::uint64_t digits = r.digits + static_cast<std::uint64_t>(step);
      if (digits == 0 || !interval.holds(decimal_value(false, digits, r.exponent))) continue;
      found = true;
      best = {negative, digits, r.exponent};
      break;
    }
    if (!found) continue;
    while (best.digits % 10 == 0) {
      best.digits /= 10;
      ++best.exponent;
    }
    return best;
  }
  // Seventeen significant digits always read back; never reached.
  assert(false && "no decimal of 17 digits reads back as the double");
  return {negative, 0, 0};
}

}  // namespace kurve

// Rounded fractions among the coefficients, found from the decimals typed, exactly.
#include <cstdint>
#include <optional>

#include "exact/typed_decimal.hpp"
#include "solution/near_fractions_of.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

// The fraction p/q, q from 3 to 12 and the least such, that t rounds to its last decimal, the
// third or a later one: 0.333333 -> 1/3, 2.142857 -> 15/7.
std::optional<Rational> near_fraction(const TypedDecimal& t) {
  if (t.exponent > -3 || t.digits == 0) return std::nullopt;
  const Rational x = t.value();
  const Rational half_unit = decimal_value(false, 5, t.exponent - 1);
  const Rational half{BigInteger(1), BigInteger(2)};
  for (std::int64_t q = 3; q <= 12; ++q) {
    const BigInteger d(q);
    const Rational nearest = x * Rational(d) + half;
    const Rational fraction(floor_quotient(nearest.numerator(), nearest.denominator()), d);
    // A smaller q found it first; t is p/q itself only where p/q is a finite decimal, which
    // the text never writes as a fraction (near_fractions_of).
    if (fraction.sign() == 0 || !(fraction.denominator() == d)) continue;
    if (absolute(x - fraction) < half_unit) return fraction;
  }
  return std::nullopt;
}

}  // namespace

NearFractionNote near_fractions_of(Coefficients f) {
  NearFractionNote note;
  Rational meant[4];
  const double typed[4] = {f.a0, f.a1, f.a2, f.a3};
  for (int i = 3; i >= 0; --i) {
    const TypedDecimal t = typed_decimal(typed[i]);
    meant[i] = t.value();
    const std::optional<Rational> fraction = near_fraction(t);
    if (!fraction) continue;
    // A simple fraction is one the text writes as a fraction: 5072357/12 is not.
    const ShownValue shown = shown_value(round_shown(*fraction));
    if (!shown.shows_form) continue;
    note.near.push_back({shown_value(round_shown(meant[i])), shown});
    meant[i] = *fraction;
  }
  if (note.near.empty() || (meant[1].sign() == 0 && meant[2].sign() == 0 && meant[3].sign() == 0)) {
    return note;
  }
  // The least k: the least common multiple of the denominators.
  BigInteger k(1);
  for (const Rational& c : meant) k = whole_quotient(k * c.denominator(), gcd(k, c.denominator()));
  if (BigInteger(1000) < k) return note;
  note.degree = meant[3].sign() != 0 ? 3 : meant[2].sign() != 0 ? 2 : 1;
  note.multiple = whole_value(Rational(k));
  for (int i = 3; i >= 0; --i) note.whole.push_back({whole_value(meant[i] * Rational(k)), i});
  return note;
}

}  // namespace kurve

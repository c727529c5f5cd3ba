// Rounded fractions among the coefficients, found from the decimals typed, exactly.
#include <cstdint>
#include <optional>

#include "exact/typed_decimal.hpp"
#include "solution/near_fractions_of.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

// The fraction p/q, q from 3 to 12 and the least such, that t rounds to its last decimal, the
// third or a later one: 0.333333 -> 1/3, 2.142857 -> 15/7. In whole numbers: t is n/10^k, and
// p/q is within half a unit of its last decimal where |n·q − p·10^k| < q/2; beyond 18
// decimals only p = 0 is, as n·q stays below 1.2·10^18.
std::optional<Rational> near_fraction(const TypedDecimal& t) {
  if (t.exponent > -3 || t.exponent < -18) return std::nullopt;
  std::uint64_t unit = 1;
  for (int i = t.exponent; i < 0; ++i) unit *= 10;
  for (std::uint64_t q = 3; q <= 12; ++q) {
    const std::uint64_t n = t.digits * q;
    const std::uint64_t p = (n + unit / 2) / unit;
    const std::uint64_t off = n > p * unit ? n - p * unit : p * unit - n;
    // The least q comes first, so p/q is in lowest terms; t is p/q itself only where p/q is a
    // finite decimal, which the text never writes as a fraction (near_fractions_of).
    if (p == 0 || 2 * off >= q) continue;
    const BigInteger whole = BigInteger::of_word(p);
    return Rational(t.negative ? -whole : whole, BigInteger::of_word(q));
  }
  return std::nullopt;
}

}  // namespace

void near_fractions_of(Coefficients f, NearFractionNote& note) {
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
    note.typed.push_back(shown_value(round_shown(meant[i])));
    note.fractions.push_back(shown);
    meant[i] = *fraction;
  }
  if (note.typed.empty() ||
      (meant[1].sign() == 0 && meant[2].sign() == 0 && meant[3].sign() == 0)) {
    return;
  }
  // The least k: the least common multiple of the denominators.
  BigInteger k(1);
  for (const Rational& c : meant) k = whole_quotient(k * c.denominator(), gcd(k, c.denominator()));
  if (BigInteger(1000) < k) return;
  note.degree = meant[3].sign() != 0 ? 3 : meant[2].sign() != 0 ? 2 : 1;
  note.multiple = whole_value(Rational(k));
  for (int i = 3; i >= 0; --i) note.whole.push_back({whole_value(meant[i] * Rational(k)), i});
}

}  // namespace kurve

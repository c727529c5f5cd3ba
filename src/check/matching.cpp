#include "check/matching.hpp"

#include "exact/polynomial.hpp"

namespace kurve {
namespace {

// s, a surd that is no fraction, against a zero of a cubic P that has no other form here:
// where P(s) = 0, the conjugate of s is a zero as well and the third one, −c₂/c₃ − 2a/w, a
// fraction; the zero is s where it is not that fraction and lies on s's side of a/w.
bool is_zero_of_cubic(const QuadraticSurd& s, const ExactReal& truth) {
  const Polynomial<BigInteger>& p = truth.zero.p;
  if (p.degree() != 3) return false;
  if (value_at(fractions_of(p), s).sign() != 0) return false;
  const Rational middle(s.a(), s.w());
  const Rational third = -Rational(p.c[2], p.c[3]) - middle - middle;
  if (compare(truth, third) == 0) return false;
  return compare(truth, middle) == s.b().sign();
}

}  // namespace

bool same_number(const QuadraticSurd& s, const ExactReal& truth) {
  if (const std::optional<Rational> fraction = s.as_fraction()) {
    return compare(truth, *fraction) == 0;
  }
  switch (truth.kind) {
    case ExactReal::Kind::Fraction:
      return false;
    case ExactReal::Kind::Surd: {
      if (truth.surd.as_fraction()) return false;
      const std::optional<QuadraticSurd> written = with_radicand(s, truth.surd.v());
      return written && (*written - truth.surd).sign() == 0;
    }
    case ExactReal::Kind::Zero:
      return is_zero_of_cubic(s, truth);
  }
  return false;
}

bool rounds_to(const Rational& typed, int decimals, const ExactReal& truth) {
  // Rounded half away from zero to typed: within half a unit of its last place, the half on
  // the side of 0 included for a positive, excluded for a negative number, and neither for 0.
  const Rational half(BigInteger(1), BigInteger(2) * BigInteger::power_of_ten(decimals));
  const int below = compare(truth, typed - half);
  const int above = compare(truth, typed + half);
  const int sign = typed.sign();
  return (sign > 0 ? below >= 0 : below > 0) && (sign < 0 ? above <= 0 : above < 0);
}

Match match(const Value& value, int power, const ExactReal& truth) {
  const QuadraticSurd& s = value.c[power];
  if (same_number(s, truth)) return Match::Exact;
  const int decimals = value.decimals[power];
  const std::optional<Rational> typed = s.as_fraction();
  if (decimals < 0 || !typed || !rounds_to(*typed, decimals, truth)) return Match::None;
  return decimals >= 2 ? Match::Rounded : Match::Coarse;
}

Match match(const Value& value, int power, const Rational& truth) {
  return match(value, power, ExactReal(truth));
}

}  // namespace kurve

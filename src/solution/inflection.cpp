// Wendepunkt decided: its working, W, the bends and the Wendetangente.
#include "solution/inflection_of.hpp"

#include <utility>
#include <vector>

#include "solution/showing.hpp"
#include "solution/working.hpp"

namespace kurve {
namespace {

Bending bending(Bend bend) {
  switch (bend) {
    case Bend::Left:
      return Bending::Left;
    case Bend::Right:
      return Bending::Right;
    case Bend::Straight:
      break;
  }
  return Bending::Straight;
}

// Drops the sign, which tangent_of keeps in a separate flag beside each magnitude.
ShownValue magnitude(const Rational& r) {
  return shown_value(round_shown(r.sign() < 0 ? -r : r));
}

// Slope and intercept are filled in for every tangent, the parts of m·(x − x_W) + y_W only where
// all four numbers work exactly; otherwise those parts keep their defaults.
TangentSolution tangent_of(const Examination& e) {
  const Curvature& c = e.curvature;
  TangentSolution t;
  t.slope = shown_value(e.slope);
  t.intercept = shown_value(e.intercept);
  t.worked = shown_value(e.inflection_x).works_exactly &&
             shown_value(e.inflection_y).works_exactly && t.slope.works_exactly &&
             t.intercept.works_exactly;
  if (t.worked) {
    t.slope_worked = worked_value_of("f\u2032", e.derivatives[1], e.inflection_x, "x_W", e.slope);
  }
  // Read from the exact rationals and set before the early return, so the flags also hold for a
  // tangent given only by rounded coefficients.
  t.slope_zero = c.slope.sign() == 0;
  t.intercept_zero = c.intercept.sign() == 0;
  if (!t.worked) return t;
  t.slope_negative = c.slope.sign() < 0;
  t.slope_magnitude = magnitude(c.slope);
  t.x_negative = c.x.sign() < 0;
  t.x_magnitude = magnitude(c.x);
  t.y_negative = c.y.sign() < 0;
  t.y_magnitude = magnitude(c.y);
  return t;
}

// f″ at the whole numbers next to x, below and above it (x − 1 and x + 1 where x is whole),
// where both are short enough to put in.
std::vector<TestValue> bends_of(const ExactPolynomial& second, const Rational& x) {
  const BigInteger one(1);
  BigInteger below = floor_quotient(x.numerator(), x.denominator());
  // Taken from the floor before below is lowered: 2/3 gives 0 and 1, a whole 2 gives 1 and 3, so
  // neither test value is x itself.
  BigInteger above = below + one;
  if (x.is_whole()) below = below - one;
  std::vector<TestValue> bends;
  for (const BigInteger* t : {&below, &above}) {
    const Rational test(*t);
    ShownValue shown = shown_value(round_shown(test));
    // One value that is too long discards both, even a bend already pushed, so the list holds two
    // entries or none.
    if (!shown.short_argument) return {};
    bends.push_back(test_value_of(std::move(shown), value_at(second, test)));
    bends.back().second = true;
  }
  return bends;
}

}  // namespace

// Without a turn only f″, the bends and the kind are set, and the fields for W and its tangent
// keep their defaults.
InflectionSolution inflection_of(const Examination& e) {
  const Curvature& c = e.curvature;
  InflectionSolution s;
  s.second = polynomial_terms(e.derivatives[2]);
  s.before = bending(c.before);
  s.after = bending(c.after);
  if (!c.turns) {
    s.kind = c.before == Bend::Straight ? InflectionSolution::Kind::Straight
                                        : InflectionSolution::Kind::Bent;
    return s;
  }
  s.kind = InflectionSolution::Kind::Turns;
  s.necessary = linear_working_of(e.derivatives[2].c[1], e.derivatives[2].c[0], e.inflection_x);
  s.x = shown_value(e.inflection_x);
  s.exact_x = s.x.writes_exactly;
  // Takes the exact c.x, not the rounded e.inflection_x, because the floor needs a numerator and
  // denominator. For x³ − 3x², x_W = 1 gives f″(0) = −6 and f″(2) = 6.
  s.bends = bends_of(e.derivatives[2], c.x);
  s.third = exact_number(e.derivatives[3].c[0]);
  s.y = worked_value_of("f", e.derivatives[0], e.inflection_x, "x_W", e.inflection_y);
  s.w = {"W", "W", s.x, shown_value(e.inflection_y)};
  s.tangent = tangent_of(e);
  // Slope 0 at W means f′ and f″ vanish together there.
  s.horizontal = c.slope.sign() == 0;
  return s;
}

}  // namespace kurve

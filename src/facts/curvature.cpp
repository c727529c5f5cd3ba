// The sign of f'' = 6 a3 x + 2 a2 and the tangent at its zero.
#include "facts/curvature.hpp"

#include "exact/exact_values.hpp"
#include "facts/cubic_formulas.hpp"

namespace kurve {
namespace {

Bend bend_of(int sign) {
  return sign > 0 ? Bend::Left : (sign < 0 ? Bend::Right : Bend::Straight);
}

}  // namespace

Curvature curvature_of(const TypedCubic& f) {
  Curvature result;
  const Rational& a2 = f.exact.c[2];
  const Rational& a3 = f.exact.c[3];
  if (a3.sign() == 0) {
    result.before = result.after = bend_of(a2.sign());
    return result;
  }
  const Rational x = inflection_x(f.whole);
  result.turns = true;
  result.x = x;
  result.y = value_at(f.exact, x);
  result.before = bend_of(-a3.sign());
  result.after = bend_of(a3.sign());
  result.slope = value_at(derivative(f.exact), x);
  result.intercept = result.y - result.slope * x;
  return result;
}

}  // namespace kurve

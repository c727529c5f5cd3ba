// A parabola's range ends at the value of its vertex -a1 / (2 a2).
#include "analysis/value_range.hpp"

#include "analysis/exact_values.hpp"

namespace kurve {

ValueRange value_range_of(Coefficients f) {
  if (f.a3 != 0 || (f.a2 == 0 && f.a1 != 0)) return {RangeKind::AllReals, {}};
  if (f.a2 == 0) return {RangeKind::Single, Rational::of(f.a0)};
  const Rational a1 = Rational::of(f.a1);
  const Rational a2 = Rational::of(f.a2);
  const Rational vertex = -a1 / (Rational::of(2) * a2);
  const Rational top = value_at(exact_derivative(f, 0), vertex);
  return {a2.sign() > 0 ? RangeKind::UpFrom : RangeKind::DownFrom, top};
}

}  // namespace kurve

// A parabola's range ends at the value of its vertex -a1 / (2 a2).
#include "analysis/value_range.hpp"

#include "analysis/cubic_formulas.hpp"
#include "analysis/exact_values.hpp"

namespace kurve {

ValueRange value_range_of(Coefficients f) {
  if (f.a3 != 0 || (f.a2 == 0 && f.a1 != 0)) return {RangeKind::AllReals, {}};
  if (f.a2 == 0) return {RangeKind::Single, Rational::of(f.a0)};
  const Rational top = value_at(exact_derivative(f, 0), vertex(integer_cubic(f)));
  return {f.a2 > 0 ? RangeKind::UpFrom : RangeKind::DownFrom, top};
}

}  // namespace kurve

// A parabola's range ends at the value of its vertex -a1 / (2 a2).
#include "facts/value_range.hpp"

#include "exact/exact_values.hpp"
#include "facts/cubic_formulas.hpp"

namespace kurve {

ValueRange value_range_of(const TypedCubic& typed) {
  const ExactPolynomial& f = typed.exact;
  if (f.c[3].sign() != 0 || (f.c[2].sign() == 0 && f.c[1].sign() != 0)) {
    return {RangeKind::AllReals, {}};
  }
  if (f.c[2].sign() == 0) return {RangeKind::Single, f.c[0]};
  const Rational top = value_at(f, vertex(typed.whole));
  return {f.c[2].sign() > 0 ? RangeKind::UpFrom : RangeKind::DownFrom, top};
}

}  // namespace kurve

// The degree and the sign of the leading coefficient.
#include "facts/end_behaviour.hpp"

namespace kurve {

EndBehaviour end_behaviour(Coefficients f) {
  const double values[4] = {f.a0, f.a1, f.a2, f.a3};
  int degree = 3;
  while (degree >= 0 && values[degree] == 0) --degree;
  if (degree <= 0) return {degree, Limit::Constant, Limit::Constant};
  const bool rising = values[degree] > 0;
  const Limit up = rising ? Limit::PlusInfinity : Limit::MinusInfinity;
  const Limit down = rising ? Limit::MinusInfinity : Limit::PlusInfinity;
  // An odd power turns the sign over for negative x, an even one does not.
  return {degree, up, degree % 2 == 1 ? down : up};
}

}  // namespace kurve

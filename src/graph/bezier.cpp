// A cubic's graph over an interval as one Bezier segment, from f and f' at the ends.
#include "graph/bezier.hpp"

namespace kurve {

BezierSegment cubic_as_bezier(Coefficients f, double u, double v) {
  const double third = (v - u) / 3.0;
  const double fu = evaluate_cubic(f, u);
  const double fv = evaluate_cubic(f, v);
  return {
      .start = {u, fu},
      .control1 = {u + third, fu + first_derivative(f, u) * third},
      .control2 = {v - third, fv - first_derivative(f, v) * third},
      .end = {v, fv},
  };
}

}  // namespace kurve

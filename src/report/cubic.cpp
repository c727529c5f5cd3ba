// The cubic and its first and second derivatives, evaluated in the report's order of operations.
#include "report/cubic.hpp"

namespace kurve {

double evaluate_cubic(Coefficients c, double x) {
  const double linear = c.a1 * x + c.a0;
  const double square = (c.a2 * x) * x;
  const double cube = ((c.a3 * x) * x) * x;
  return (linear + square) + cube;
}

double first_derivative(Coefficients f, double x) {
  return ((3.0 * f.a3) * x + 2.0 * f.a2) * x + f.a1;
}

double second_derivative(Coefficients c, double x) {
  const double constant = 2.0 * c.a2;
  const double slope = 6.0 * c.a3;
  return constant + slope * x;
}

}  // namespace kurve

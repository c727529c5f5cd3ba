// Exact values of f, its derivatives and the report's printed numbers.
#include "analysis/exact_values.hpp"

#include <cassert>
#include <cmath>
#include <cstdlib>

#include "console/fixed_format.hpp"

namespace kurve {

Rational printed_value(double value) {
  // As Rational::of: no number is made up for an infinity or NaN, in any build.
  assert(std::isfinite(value) && "printed_value needs a finite double");
  if (!std::isfinite(value)) std::abort();
  // The report's writer's own rounding, so that the two cannot differ.
  const FixedParts parts = fixed_parts(value);
  const BigInteger scale(static_cast<std::int64_t>(kFixedScale));
  const BigInteger millionths = BigInteger::shifted(parts.mantissa, parts.exponent) * scale +
                                BigInteger(static_cast<std::int64_t>(parts.millionths));
  return {value < 0 ? -millionths : millionths, scale};
}

ExactPolynomial exact_derivative(Coefficients f, int order) {
  const double values[4] = {f.a0, f.a1, f.a2, f.a3};
  ExactPolynomial p;
  for (int i = order; i < 4; ++i) {
    // d^order/dx^order of x^i is i (i - 1) ... (i - order + 1) x^(i - order).
    std::int64_t factor = 1;
    for (int k = 0; k < order; ++k) factor *= i - k;
    p.c[i - order] = Rational::of(static_cast<double>(factor)) * Rational::of(values[i]);
  }
  return p;
}

Rational value_at(const ExactPolynomial& p, const Rational& x) {
  // Horner's scheme: exact, so the order of operations changes nothing.
  Rational sum = p.c[3];
  for (int i = 2; i >= 0; --i) sum = sum * x + p.c[i];
  return sum;
}

}  // namespace kurve

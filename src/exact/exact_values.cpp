// Exact values of f, its derivatives and the report's printed numbers.
#include "exact/exact_values.hpp"

#include <cassert>
#include <cmath>

#include "console/fixed_format.hpp"
#include "exact/exact_stop.hpp"

namespace kurve {

Rational printed_value(double value) {
  // As Rational::of: no number is made up for an infinity or NaN, in any build.
  if (!std::isfinite(value)) exact_stop("the printed value of a double that is not finite");
  // The report's writer's own rounding, so that the two cannot differ.
  const FixedParts parts = fixed_parts(value);
  const BigInteger scale(static_cast<std::int64_t>(kFixedScale));
  const BigInteger millionths = BigInteger::shifted(parts.mantissa, parts.exponent) * scale +
                                BigInteger(static_cast<std::int64_t>(parts.millionths));
  return Rational(value < 0 ? -millionths : millionths, scale);
}

ExactPolynomial exact_derivative(const ExactPolynomial& p, int order) {
  ExactPolynomial derivative;
  for (int i = order; i < 4; ++i) {
    // d^order/dx^order of x^i is i (i - 1) ... (i - order + 1) x^(i - order).
    std::int64_t factor = 1;
    for (int k = 0; k < order; ++k) factor *= i - k;
    derivative.c[i - order] = Rational(BigInteger(factor)) * p.c[i];
  }
  return derivative;
}

Rational value_at(const ExactPolynomial& p, const Rational& x) {
  // Horner's scheme: exact, so the order of operations changes nothing.
  Rational sum = p.c[3];
  for (int i = 2; i >= 0; --i) sum = sum * x + p.c[i];
  return sum;
}

ExactReal value_at(const ExactPolynomial& p, const ExactReal& x) {
  assert(x.kind != ExactReal::Kind::Zero && "f at an isolated zero is not worked out");
  if (x.kind == ExactReal::Kind::Fraction) return value_at(p, x.fraction);
  // Horner's scheme in Q(sqrt(v)).
  QuadraticSurd sum(p.c[3], Rational{}, x.surd.v());
  for (int i = 2; i >= 0; --i) sum = sum * x.surd + p.c[i];
  return sum;
}

}  // namespace kurve

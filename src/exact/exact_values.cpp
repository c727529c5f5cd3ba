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

ExactReal value_at(const ExactPolynomial& p, const ExactReal& x) {
  assert(x.kind != ExactReal::Kind::Zero && "f at an isolated zero is not worked out");
  if (x.kind == ExactReal::Kind::Fraction) return value_at(p, x.fraction);
  return value_at(p, x.surd);
}

}  // namespace kurve

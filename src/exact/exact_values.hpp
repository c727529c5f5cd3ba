// f and its derivatives at a fraction or a surd, exactly, and the exact value of what the report
// prints for a double: what the curve discussion needs to say "=" only where it is true.
#pragma once

#include "exact/exact_real.hpp"
#include "exact/polynomial.hpp"
#include "exact/rational.hpp"

namespace kurve {

// The exact value that "%f" writes for value, as the report's writer rounds (fixed_parts):
// six decimals, halves away from zero. value must be finite; an infinity or NaN stops the
// program (exact_stop), as in Rational::of.
//   0.1 -> 1/10     1/3 -> 333333/1000000     0.0078125 -> 7813/1000000
Rational printed_value(double value);

// p at a fraction or a surd (a + b sqrt(v)) / w, exactly, as value_at of the polynomials: a
// fraction, or a surd of the same v. x must not be an isolated zero.
//   x^3 - 3x at (0 + 1 sqrt(3)) / 1 -> (0 + 0 sqrt(3)) / 1
ExactReal value_at(const ExactPolynomial& p, const ExactReal& x);

}  // namespace kurve

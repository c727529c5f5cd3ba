// f and its derivatives at a fraction, exactly, and the exact value of what the report
// prints for a double: what the curve discussion needs to say "=" only where it is true.
#pragma once

#include "exact/exact_real.hpp"
#include "exact/rational.hpp"

namespace kurve {

// The exact value that "%f" writes for value, as the report's writer rounds (fixed_parts):
// six decimals, halves away from zero. value must be finite; an infinity or NaN stops the
// program (exact_stop), as in Rational::of.
//   0.1 -> 1/10     1/3 -> 333333/1000000     0.0078125 -> 7813/1000000
Rational printed_value(double value);

// A polynomial with exact coefficients, such as f as typed and its derivatives.
// clang-tidy 14 takes the copy of an array member for a name of its own (__i0).
struct ExactPolynomial {  // NOLINT(bugprone-reserved-identifier)
  Rational c[4];          // c[0] + c[1] x + c[2] x^2 + c[3] x^3
};

// The derivative of p of the given order: order 0 is p itself.
//   0.12x + 0.6x^2 + x^3, order 1 -> 0.12 + 1.2x + 3x^2
ExactPolynomial exact_derivative(const ExactPolynomial& p, int order);

// p at x, exactly.
Rational value_at(const ExactPolynomial& p, const Rational& x);
// p at a fraction or a surd (a + b sqrt(v)) / w, exactly: a fraction, or a surd of the same v.
// x must not be an isolated zero.
//   x^3 - 3x at (0 + 1 sqrt(3)) / 1 -> (0 + 0 sqrt(3)) / 1
ExactReal value_at(const ExactPolynomial& p, const ExactReal& x);

}  // namespace kurve

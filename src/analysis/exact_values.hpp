// f and its derivatives at a fraction, exactly, and the exact value of what the report
// prints for a double: what the curve discussion needs to say "=" only where it is true.
#pragma once

#include "analysis/cubic.hpp"
#include "analysis/rational.hpp"

namespace kurve {

// The exact value that "%f" writes for value, as the report's writer rounds (fixed_parts):
// six decimals, halves away from zero. value must be finite; an infinity or NaN stops the
// program, as in Rational::of.
//   0.1 -> 100000/1000000     1/3 -> 333333/1000000     0.0078125 -> 7813/1000000
Rational printed_value(double value);

// The coefficients of f as exact fractions, and of its derivatives: order 0 is f itself.
// clang-tidy 14 takes the copy of an array member for a name of its own (__i0).
struct ExactPolynomial {  // NOLINT(bugprone-reserved-identifier)
  Rational c[4];          // c[0] + c[1] x + c[2] x^2 + c[3] x^3
};
ExactPolynomial exact_derivative(Coefficients f, int order);

// p at x, exactly.
Rational value_at(const ExactPolynomial& p, const Rational& x);

}  // namespace kurve

// Real numbers that the curve discussion knows exactly, though most have no finite decimal
// form: fractions, the stationary points of a cubic (quadratic surds) and the zeros of a
// cubic. Each compares exactly with any fraction, which is all that deciding digits needs.
#pragma once

#include <variant>

#include "analysis/cubic.hpp"
#include "analysis/rational.hpp"

namespace kurve {

// (a + b * sqrt(v)) / w with v >= 0 and w > 0: a root of a quadratic with whole coefficients.
struct QuadraticSurd {
  BigInteger a;
  BigInteger b;
  BigInteger v;
  BigInteger w;
};

// The sign of s - g, exactly: by comparing squares where the signs do not decide.
int compare(const QuadraticSurd& s, const Rational& g);

// f times a power of two: whole coefficients c[0] + c[1] x + c[2] x^2 + c[3] x^3 with the
// same zeros and the same sign as f everywhere.
struct IntegerCubic {
  BigInteger c[4];
  int degree = -1;  // of the highest coefficient that is not 0; -1 when every one is
};

// f's coefficients, finite doubles, as whole numbers: each is m * 2^e, all are multiplied by
// 2 to the smallest e.
IntegerCubic integer_cubic(Coefficients f);

// The sign of P(g), exactly.
int sign_at(const IntegerCubic& p, const Rational& g);

// Where an isolating interval ends: nowhere (an infinity), at a fraction or at a surd.
using Bound = std::variant<std::monostate, Rational, QuadraticSurd>;

// The one zero of P between low and high, where P has the sign sign_right on the right of
// the zero and the opposite sign on its left (within the bounds).
struct IsolatedZero {
  IntegerCubic p;
  Bound low;
  Bound high;
  int sign_right;
  double guess;  // about where it is, for a start; NaN when unknown
};

// A real number known exactly.
using ExactReal = std::variant<Rational, QuadraticSurd, IsolatedZero>;

// The sign of x - g, exactly.
int compare(const ExactReal& x, const Rational& g);

// About where x is, for a first guess; NaN when not even that is known.
double approximate(const ExactReal& x);

}  // namespace kurve

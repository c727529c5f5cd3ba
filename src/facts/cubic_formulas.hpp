// The cubic's exact formulas as a textbook has them, each in one place: the vertex of a
// parabola, the inflection point, the zeros of a quadratic, f′'s discriminant and its two
// zeros, the cubic's discriminant and its double zero, for f given by whole coefficients
// (TypedCubic::whole), which have the same zeros and ratios as f.
#pragma once

#include <cstdint>

#include "exact/polynomial.hpp"
#include "exact/quadratic_surd.hpp"
#include "exact/rational.hpp"

namespace kurve {

// The vertex of the parabola c2 x² + c1 x + c0, where f′ of c2 x² + c1 x + c0 is 0:
// −c1 / (2 c2); c2 must not be 0.
//   x² − 4x + 1 -> 2
Rational vertex(const Polynomial<BigInteger>& p);

// The inflection point of the cubic, where f″ = 6 c3 x + 2 c2 is 0: −c2 / (3 c3); c3 must not
// be 0. Also the one zero of f′ where f′'s discriminant is 0, and the triple zero of f where
// both discriminants are.
//   x³ − 3x² -> 1
Rational inflection_x(const Polynomial<BigInteger>& p);

// The two zeros of the quadratic a x² + 2h x + c, (−h ∓ √D) / a with D = h² − a c, ascending;
// a must not be 0 and D must be above 0. Both are written with a positive divisor.
//   a = 1, h = 0, D = 3 (x² − 3) -> −√3, √3
struct SurdZeros {
  QuadraticSurd left;
  QuadraticSurd right;
};
SurdZeros surd_zeros(const BigInteger& a, const BigInteger& h, const BigInteger& discriminant);

// A quarter of the discriminant of f′ = 3 c3 x² + 2 c2 x + c1: c2² − 3 c3 c1. Above 0, f′
// has two zeros and changes its sign at each; 0, one double zero; below 0, none.
//   x³ − 3x -> 9
BigInteger stationary_discriminant(const Polynomial<BigInteger>& p);

// f′'s two zeros (−c2 ∓ √D) / (3 c3), D the stationary discriminant, ascending; c3 must not be
// 0 and D must be above 0.
//   x³ − 3x -> −1, 1
SurdZeros stationary_surds(const Polynomial<BigInteger>& p);

// The zero of f′ that the report lists as its first (which = 1) or second (2) stationary
// point: it takes (−c2 + √D) / (3 c3) first. Conditions as for stationary_surds.
const QuadraticSurd& report_stationary(const Polynomial<BigInteger>& p, const SurdZeros& surds,
                                       int which);

// The discriminant of the cubic c3 x³ + c2 x² + c1 x + c0:
// 18 c3 c2 c1 c0 − 4 c2³ c0 + c2² c1² − 4 c3 c1³ − 27 c3² c0². Above 0, three simple zeros;
// 0, a multiple zero; below 0, one simple zero and no other.
//   x³ − 3x -> 108     x³ − 3x + 2 -> 0     x³ + x -> −4
BigInteger cubic_discriminant(const Polynomial<BigInteger>& p);

// Where the cubic's discriminant is 0 and the stationary one D is not: its double zero
// (9 c3 c0 − c2 c1) / (2 D), a zero of f′ too, and its simple zero
// (4 c3 c2 c1 − 9 c3² c0 − c2³) / (c3 D); c3 must not be 0.
//   x³ − 3x + 2 = (x − 1)² (x + 2) -> double 1, simple −2
struct DoubleZero {
  Rational twice;
  Rational once;
};
DoubleZero double_zero(const Polynomial<BigInteger>& p);

// The p-q formula for the quadratic c[top] x² + c[top−1] x + c[top−2] = 0 (top 2: f itself,
// top 3: what is left of f once x is factored out), divided by c[top]: x² + p x + q = 0, and
// the formula's parts −p/2 and (p/2)² − q, whose root decides how many solutions there are.
//   x² − 4x + 1, top 2 -> p = −4, q = 1, −p/2 = 2, (p/2)² − q = 3
struct PqFormula {
  Rational p;
  Rational q;
  Rational half;
  Rational radicand;
};
PqFormula pq_formula(const Polynomial<BigInteger>& p, int top);

}  // namespace kurve

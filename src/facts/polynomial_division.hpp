// The division of a cubic by the linear factor of a zero, as a German textbook writes it out
// (Polynomdivision): each term of the quotient times the divisor subtracted, what remains
// brought down, until the remainder 0.
//   (x³ − 2x² − 5x + 6) : (x − 1) = x² − x − 6
//   −(x³ − x²)
//        −x² − 5x
//      −(−x² + x)
//            −6x + 6
//          −(−6x + 6)
//                 0
#pragma once

#include <array>

#include "exact/polynomial.hpp"
#include "exact/rational.hpp"

namespace kurve {

// One step: the quotient's next term times (x − r), subtracted from what stood above it.
// clang-tidy 14 takes the copy of an array member for a name of its own (__i0).
struct DivisionStep {   // NOLINT(bugprone-reserved-identifier)
  int power = 0;        // the product's highest power of x: 3, then 2, then 1
  Rational product[2];  // the product's coefficients of x^power and of x^(power − 1)
  // What remains: the coefficient of x^(power − 1) (x^power has cancelled), and that of
  // x^(power − 2) brought down from the dividend. In the last step (power 1) rest[0] is the
  // remainder, 0, and rest[1] is 0 and not written.
  Rational rest[2];
};

// Everything in lowest terms. The divisor is x − r for a fraction r = p/q too, not qx − p:
// a textbook divides by the linear factor of the zero it found, and every number stays whole
// for whole coefficients all the same (f = (qx − p) k(x) with k whole, by Gauss's lemma, so
// the quotient is q k(x) and each product h·r is a whole k_i·p).
struct PolynomialDivision {
  ExactPolynomial dividend;  // c0 + c1 x + c2 x² + c3 x³, as given
  Rational zero;             // r
  ExactPolynomial quotient;  // q0 + q1 x + q2 x², as divided_by_x_minus gives it
  std::array<DivisionStep, 3> steps;
};

// f : (x − r), f of degree 3 and r a zero of f (asserted: the remainder is 0).
PolynomialDivision divide_by_linear_factor(const ExactPolynomial& f, const Rational& zero);

}  // namespace kurve

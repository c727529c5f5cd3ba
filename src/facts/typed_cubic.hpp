// f as the student typed it: each coefficient the shortest decimal of its double, worked
// out once for everything exact that the page says of f.
#pragma once

#include "exact/polynomial.hpp"
#include "exact/rational.hpp"
#include "report/cubic.hpp"

namespace kurve {

struct TypedCubic {
  // The coefficients must be finite. Implicit: each exact fact of f takes f as typed, and a
  // caller with the doubles in hand means just that.
  // cppcheck-suppress noExplicitConstructor
  TypedCubic(Coefficients f);  // NOLINT(google-explicit-constructor)

  Coefficients doubles;   // what the report computes with, for first guesses only
  ExactPolynomial exact;  // the typed decimals as fractions: 0.12 is 12/100
  // The same times a power of ten, whole numbers: digits * 10^e each, all multiplied by 10
  // to minus the smallest e. Same zeros and signs as f.
  //   {0, 0.12, 0.6, 1} -> 0 + 12x + 60x^2 + 100x^3
  // Not cleared(exact), whose whole numbers have no common factor (3x + 15x² + 25x³): the
  // rational zero's search lists the divisors of these and takes their common factor out
  // only where all four are short, and the zeros' surds are made of these numbers, so other
  // ones would change what the page writes.
  Polynomial<BigInteger> whole;
  Rational unit{BigInteger(1), BigInteger(1)};  // what whole is counted in: exact = whole * unit
};

}  // namespace kurve

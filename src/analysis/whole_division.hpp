// Division of whole numbers by shifts and subtractions, for the few places where the curve
// discussion needs a quotient: a textbook's candidates p/q in lowest terms and the whole
// coefficients of a quotient polynomial. One bit of the quotient per step, so the cost grows
// with the quotient's length, which stays short where it is used.
#pragma once

#include "analysis/big_integer.hpp"
#include "analysis/rational.hpp"

namespace kurve {

// n = quotient * d + remainder, the quotient rounded towards zero, the remainder with n's
// sign (as C++ divides int); d must not be 0.
//   7, 2 -> 3, 1     -7, 2 -> -3, -1
struct WholeDivision {
  BigInteger quotient;
  BigInteger remainder;
};
WholeDivision divide_whole(const BigInteger& n, const BigInteger& d);

// n / d where d divides n; asserted.
BigInteger exact_quotient(const BigInteger& n, const BigInteger& d);

// The greatest common divisor of |a| and |b|, above 0 unless both are 0.
BigInteger common_divisor(const BigInteger& a, const BigInteger& b);

// r in lowest terms, its denominator above 0: 6/4 -> 3/2, 4/-2 -> -2/1.
Rational lowest_terms(const Rational& r);

// |n|.
BigInteger magnitude(const BigInteger& n);

}  // namespace kurve

// Division of whole numbers, for the few places where the curve discussion needs a quotient:
// a textbook's candidates p/q in lowest terms, Newton's steps towards a whole zero and the
// coefficients of a quotient polynomial. Schoolbook long division in digits of some 28 bits.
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

// Long division in binary: the divisor shifted up under the dividend, then one bit a step.
#include "analysis/whole_division.hpp"

#include <cassert>
#include <cstdlib>
#include <utility>

namespace kurve {

BigInteger magnitude(const BigInteger& n) {
  return n.sign() < 0 ? -n : n;
}

WholeDivision divide_whole(const BigInteger& n, const BigInteger& d) {
  assert(!d.is_zero() && "a division by 0");
  if (d.is_zero()) std::abort();
  BigInteger rest = magnitude(n);
  const BigInteger divisor = magnitude(d);
  WholeDivision result;
  const int shift = rest.bit_length() - divisor.bit_length();
  if (shift >= 0) {
    BigInteger step = divisor * BigInteger::shifted(1, shift);
    for (int i = shift; i >= 0; --i) {
      result.quotient = result.quotient + result.quotient;
      if (rest >= step) {
        rest = rest - step;
        result.quotient = result.quotient + BigInteger(1);
      }
      if (i > 0) step = step.shifted_right(1);  // exact: step is divisor * 2^i
    }
  }
  if ((n.sign() < 0) != (d.sign() < 0)) result.quotient = -result.quotient;
  result.remainder = n.sign() < 0 ? -rest : rest;
  return result;
}

BigInteger exact_quotient(const BigInteger& n, const BigInteger& d) {
  WholeDivision division = divide_whole(n, d);
  assert(division.remainder.is_zero() && "a quotient that is not whole");
  return std::move(division.quotient);
}

BigInteger common_divisor(const BigInteger& a, const BigInteger& b) {
  BigInteger x = magnitude(a);
  BigInteger y = magnitude(b);
  while (!y.is_zero()) {
    BigInteger rest = divide_whole(x, y).remainder;
    x = std::move(y);
    y = std::move(rest);
  }
  return x;
}

Rational lowest_terms(const Rational& r) {
  const BigInteger divisor = common_divisor(r.numerator, r.denominator);
  BigInteger numerator = exact_quotient(r.numerator, divisor);
  BigInteger denominator = exact_quotient(r.denominator, divisor);
  if (denominator.sign() < 0) return {-numerator, -denominator};
  return {std::move(numerator), std::move(denominator)};
}

}  // namespace kurve

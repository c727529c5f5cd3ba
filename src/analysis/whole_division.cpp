// Long division: quotient digits of some 28 bits estimated from the top bits in doubles, each
// an underestimate, so the rest never goes below 0.
#include "analysis/whole_division.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace kurve {
namespace {

constexpr int kDigitBits = 28;

}  // namespace

BigInteger magnitude(const BigInteger& n) {
  return n.sign() < 0 ? -n : n;
}

WholeDivision divide_whole(const BigInteger& n, const BigInteger& d) {
  assert(!d.is_zero() && "a division by 0");
  if (d.is_zero()) std::abort();
  BigInteger rest = magnitude(n);
  const BigInteger divisor = magnitude(d);
  WholeDivision result;
  const int divisor_scale = std::max(0, divisor.bit_length() - 64);
  const double divisor_top = divisor.approximate(divisor_scale);
  while (rest >= divisor) {
    // Some 28 bits of the quotient a step, from the top bits of both, each known to better
    // than 2^-32 of itself: the estimate less 2 is never above the true digit.
    const int difference = rest.bit_length() - divisor.bit_length();
    const int shift = std::max(0, difference - kDigitBits);
    const int rest_scale = std::max(0, rest.bit_length() - 64);
    const double estimate =
        std::ldexp(rest.approximate(rest_scale) / divisor_top, rest_scale - divisor_scale - shift);
    std::uint64_t digit = estimate > 3 ? static_cast<std::uint64_t>(estimate) - 2 : 0;
    int at = shift;
    if (digit == 0) {
      // Too close to tell: one bit, where the divisor surely fits.
      digit = 1;
      at = std::max(0, difference - 1);
    }
    const BigInteger part = BigInteger::shifted(digit, at);
    rest = rest - divisor * part;
    result.quotient = result.quotient + part;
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
  const BigInteger one(1);
  if (r.denominator == one) return r;  // the common case of whole coefficients, at no cost
  const BigInteger divisor = common_divisor(r.numerator, r.denominator);
  BigInteger numerator = exact_quotient(r.numerator, divisor);
  BigInteger denominator = exact_quotient(r.denominator, divisor);
  if (denominator.sign() < 0) return {-numerator, -denominator};
  return {std::move(numerator), std::move(denominator)};
}

}  // namespace kurve

// The polynomials' operations, each once for whole and fractional coefficients.
#include "exact/polynomial.hpp"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>

namespace kurve {
namespace {

// The coefficient of x^i moves down to x^(i - order) times the falling product: for order 2, c3
// x^3 gives 3 · 2 = 6 times c3 at x. Order 0 leaves the factor at 1, and from order 4 on the loop
// never runs, so the result stays 0.
template <class Number>
Polynomial<Number> derivative_of(const Polynomial<Number>& p, int order) {
  assert(order >= 0 && "a derivative of a negative order");
  Polynomial<Number> result;
  for (int i = order; i < 4; ++i) {
    // d^order/dx^order of x^i is i (i - 1) ... (i - order + 1) x^(i - order).
    std::int64_t factor = 1;
    for (int k = 0; k < order; ++k) factor *= i - k;
    result.c[i - order] = Number(BigInteger(factor)) * p.c[i];
  }
  return result;
}

// Horner's scheme from sum, which is c3 in x's arithmetic: exact, so the order of operations
// changes nothing.
template <class Number, class Argument>
Argument horner(const Polynomial<Number>& p, Argument sum, const Argument& x) {
  // For x^3 - 3x at 1/2 the sum goes 1, 1/2, 1/4 - 3 = -11/4, -11/8.
  for (int i = 2; i >= 0; --i) sum = sum * x + p.c[i];
  return sum;
}

bool short_number(const BigInteger& n) {
  return n.bit_length() <= kShortBits;
}

// d³ p(n/d) within the bounds of c, n and d; its sign where they prove it.
std::optional<int> known_sign_at(const std::array<Enclosure, 4>& c, const Enclosure& n,
                                 const Enclosure& d) {
  const Enclosure n2 = n * n;
  const Enclosure d2 = d * d;
  // Multiplying by d^3 clears the division without changing the sign, but only because d > 0.
  // Empty where the bounds leave the sign open.
  return known_sign(c[0] * d2 * d + c[1] * n * d2 + c[2] * n2 * d + c[3] * n2 * n);
}

}  // namespace

ExactPolynomial fractions_of(const Polynomial<BigInteger>& p) {
  ExactPolynomial fractions;
  for (int i = 0; i < 4; ++i) fractions.c[i] = Rational(p.c[i]);
  return fractions;
}

Polynomial<BigInteger> whole_numbers_of(const ExactPolynomial& p) {
  Polynomial<BigInteger> whole;
  for (int i = 0; i < 4; ++i) {
    assert(p.c[i].is_whole() && "the whole numbers of a fraction that is not whole");
    whole.c[i] = p.c[i].numerator();
  }
  return whole;
}

Polynomial<BigInteger> derivative(const Polynomial<BigInteger>& p, int order) {
  return derivative_of(p, order);
}

ExactPolynomial derivative(const ExactPolynomial& p, int order) {
  return derivative_of(p, order);
}

Rational value_at(const ExactPolynomial& p, const Rational& x) {
  return horner(p, p.c[3], x);
}

BigInteger value_at(const Polynomial<BigInteger>& p, const BigInteger& x) {
  return horner(p, p.c[3], x);
}

QuadraticSurd value_at(const ExactPolynomial& p, const QuadraticSurd& x) {
  // The leading coefficient enters as c3 + 0·√v with x's own radicand, so each sum and product
  // stays among surds of that one v.
  return horner(p, QuadraticSurd(p.c[3], Rational{}, x.v()), x);
}

BigInteger scaled_value_at(const Polynomial<BigInteger>& p, const BigInteger& n,
                           const BigInteger& d) {
  BigInteger sum;
  BigInteger n_power(1);
  const BigInteger d_powers[4] = {BigInteger(1), d, d * d, d * d * d};
  for (int i = 0; i <= 3; ++i) {
    // n_power is n^i here, so each term has degree 3 in n and d together; a coefficient of 0 costs
    // no product.
    if (!p.c[i].is_zero()) sum = sum + p.c[i] * n_power * d_powers[3 - i];
    if (i < 3) n_power = n_power * n;
  }
  return sum;
}

int sign_at(const BoundedPolynomial& p, const BigInteger& n, const BigInteger& d) {
  assert(d.sign() > 0 && "a quotient whose denominator is not above 0");
  // Bounds are tried as soon as one number is long; with all of them short the exact sum is taken
  // directly.
  if (!p.short_coefficients || !short_number(n) || !short_number(d)) {
    if (!p.bounds) {
      p.bounds = {enclose(p.p.c[0]), enclose(p.p.c[1]), enclose(p.p.c[2]), enclose(p.p.c[3])};
    }
    const std::optional<int> sign = known_sign_at(*p.bounds, enclose(n), enclose(d));
    // An undecided sign is no failure: it falls through to the exact value, so the bounds affect
    // the cost and never the answer.
    if (sign) return *sign;
  }
  return scaled_value_at(p.p, n, d).sign();
}

int sign_at(const Polynomial<BigInteger>& p, const Rational& x) {
  // The bounded polynomial lives just for this call, so bounds made here are not kept; a search
  // with many points should hold its own.
  return sign_at(BoundedPolynomial(p), x.numerator(), x.denominator());
}

ClearedPolynomial cleared(const ExactPolynomial& p) {
  ClearedPolynomial result;
  BigInteger multiple(1);
  for (const Rational& c : p.c) {
    const BigInteger& d = c.denominator();
    // The least common multiple so far, m d / gcd(m, d): the denominators 4 and 6 give 24 / 2 =
    // 12.
    multiple = whole_quotient(multiple * d, gcd(multiple, d));
  }
  BigInteger common(0);
  for (int i = 0; i < 4; ++i) {
    const Rational& c = p.c[i];
    result.whole.c[i] = c.numerator() * whole_quotient(multiple, c.denominator());
    common = gcd(common, result.whole.c[i]);
  }
  // Returns before the divisions below, which would otherwise divide by 0.
  if (common.is_zero()) return result;  // p = 0, whose denominators are all 1
  result.multiplier = std::move(multiple);
  // Taken positive so that dividing by it keeps the signs of p. For 2/3 + 4/3 x the multiple is 3,
  // the whole numbers 2 and 4, their common factor 2: the result is 1 + 2x, multiplier 3, divisor
  // 2.
  result.divisor = absolute(common);
  for (BigInteger& c : result.whole.c) c = whole_quotient(c, result.divisor);
  return result;
}

LinearDivision divided_by_x_minus(const ExactPolynomial& p, const Rational& r) {
  LinearDivision division;
  Rational h = p.c[3];  // the quotient's coefficient of x^(power − 1)
  for (int power = 3; power >= 1; --power) {
    // h is stored before it is advanced: for x^3 and r = 2 the quotient receives 1, 2, 4, and the
    // 8 left after the last step is the remainder.
    division.quotient.c[power - 1] = h;
    h = p.c[power - 1] + h * r;
  }
  division.remainder = std::move(h);
  return division;
}

}  // namespace kurve

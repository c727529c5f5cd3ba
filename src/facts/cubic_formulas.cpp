// The school's formulas on whole coefficients: exact, so the order of operations is free.
#include "facts/cubic_formulas.hpp"

#include <cassert>
#include <utility>

namespace kurve {

Rational vertex(const Polynomial<BigInteger>& p) {
  return {-p.c[1], BigInteger(2) * p.c[2]};
}

Rational inflection_x(const Polynomial<BigInteger>& p) {
  return {-p.c[2], BigInteger(3) * p.c[3]};
}

SurdZeros surd_zeros(const BigInteger& a, const BigInteger& h, const BigInteger& discriminant) {
  assert(discriminant.sign() > 0 && "a quadratic has two zeros only where D is above 0");
  // The surd moves a negative divisor's sign into a and b: over a < 0, −√D is the larger one.
  const BigInteger minus(a.sign() > 0 ? -1 : 1);
  return {QuadraticSurd(-h, minus, discriminant, a), QuadraticSurd(-h, -minus, discriminant, a)};
}

BigInteger stationary_discriminant(const Polynomial<BigInteger>& p) {
  return p.c[2] * p.c[2] - BigInteger(3) * p.c[3] * p.c[1];
}

SurdZeros stationary_surds(const Polynomial<BigInteger>& p) {
  // f′ = 3 c3 x² + 2 c2 x + c1.
  return surd_zeros(BigInteger(3) * p.c[3], p.c[2], stationary_discriminant(p));
}

const QuadraticSurd& report_stationary(const Polynomial<BigInteger>& p, const SurdZeros& surds,
                                       int which) {
  // +sqrt(D) / (3 c3) is the right zero where c3 > 0 and the left one where c3 < 0.
  const bool right = (which == 1) == (p.c[3].sign() > 0);
  return right ? surds.right : surds.left;
}

BigInteger cubic_discriminant(const Polynomial<BigInteger>& p) {
  const BigInteger& a = p.c[3];
  const BigInteger& b = p.c[2];
  const BigInteger& c = p.c[1];
  const BigInteger& d = p.c[0];
  return BigInteger(18) * a * b * c * d - BigInteger(4) * b * b * b * d + b * b * c * c -
         BigInteger(4) * a * c * c * c - BigInteger(27) * a * a * d * d;
}

DoubleZero double_zero(const Polynomial<BigInteger>& p) {
  const BigInteger& a = p.c[3];
  const BigInteger& b = p.c[2];
  const BigInteger& c = p.c[1];
  const BigInteger& d = p.c[0];
  const BigInteger stationary = stationary_discriminant(p);
  assert(!a.is_zero() && !stationary.is_zero() && "a double zero beside a simple one");
  return {
      Rational(BigInteger(9) * a * d - b * c, BigInteger(2) * stationary),
      Rational(BigInteger(4) * a * b * c - BigInteger(9) * a * a * d - b * b * b, a * stationary)};
}

PqFormula pq_formula(const Polynomial<BigInteger>& p, int top) {
  assert(top >= 2 && top <= 3 && !p.c[top].is_zero());
  Rational half = -Rational(p.c[top - 1], BigInteger(2) * p.c[top]);
  Rational q(p.c[top - 2], p.c[top]);
  Rational radicand = half * half - q;
  return {Rational(p.c[top - 1], p.c[top]), std::move(q), std::move(half), std::move(radicand)};
}

}  // namespace kurve

// The school's formulas on whole coefficients: exact, so the order of operations is free.
#include "facts/cubic_formulas.hpp"

#include <cassert>
#include <utility>

namespace kurve {

Rational vertex(const IntegerCubic& p) {
  return {-p.c[1], BigInteger(2) * p.c[2]};
}

Rational inflection_x(const IntegerCubic& p) {
  return {-p.c[2], BigInteger(3) * p.c[3]};
}

SurdZeros surd_zeros(const BigInteger& a, const BigInteger& h, const BigInteger& discriminant) {
  assert(discriminant.sign() > 0 && "a quadratic has two zeros only where D is above 0");
  // The surd moves a negative divisor's sign into a and b: over a < 0, −√D is the larger one.
  const BigInteger minus(a.sign() > 0 ? -1 : 1);
  return {QuadraticSurd(-h, minus, discriminant, a), QuadraticSurd(-h, -minus, discriminant, a)};
}

BigInteger stationary_discriminant(const IntegerCubic& p) {
  return p.c[2] * p.c[2] - BigInteger(3) * p.c[3] * p.c[1];
}

SurdZeros stationary_surds(const IntegerCubic& p) {
  // f′ = 3 c3 x² + 2 c2 x + c1.
  return surd_zeros(BigInteger(3) * p.c[3], p.c[2], stationary_discriminant(p));
}

const QuadraticSurd& report_stationary(const IntegerCubic& p, const SurdZeros& surds, int which) {
  // +sqrt(D) / (3 c3) is the right zero where c3 > 0 and the left one where c3 < 0.
  const bool right = (which == 1) == (p.c[3].sign() > 0);
  return right ? surds.right : surds.left;
}

PqFormula pq_formula(const IntegerCubic& p, int top) {
  assert(top >= 2 && top <= 3 && !p.c[top].is_zero());
  Rational half = -Rational(p.c[top - 1], BigInteger(2) * p.c[top]);
  Rational q(p.c[top - 2], p.c[top]);
  Rational radicand = half * half - q;
  return {Rational(p.c[top - 1], p.c[top]), std::move(q), std::move(half), std::move(radicand)};
}

}  // namespace kurve

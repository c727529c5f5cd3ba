// The school's formulas on whole coefficients: exact, so the order of operations is free.
#include "facts/cubic_formulas.hpp"

#include <cassert>
#include <utility>

namespace kurve {

Rational whole(BigInteger n) {
  return {std::move(n), BigInteger(1)};
}

Rational fraction(BigInteger n, BigInteger d) {
  assert(!d.is_zero() && "a fraction needs a denominator other than 0");
  if (d.sign() < 0) return {-n, -d};
  return {std::move(n), std::move(d)};
}

Rational vertex(const IntegerCubic& p) {
  return fraction(-p.c[1], BigInteger(2) * p.c[2]);
}

Rational inflection_x(const IntegerCubic& p) {
  return fraction(-p.c[2], BigInteger(3) * p.c[3]);
}

BigInteger stationary_discriminant(const IntegerCubic& p) {
  return p.c[2] * p.c[2] - BigInteger(3) * p.c[3] * p.c[1];
}

StationarySurds stationary_surds(const IntegerCubic& p) {
  const BigInteger discriminant = stationary_discriminant(p);
  assert(discriminant.sign() > 0 && "f' has two zeros only where its discriminant is above 0");
  // Written with a positive denominator: (a +- sqrt(D)) / w.
  const bool rising = p.c[3].sign() > 0;
  const BigInteger w = BigInteger(rising ? 3 : -3) * p.c[3];
  const BigInteger centre = rising ? -p.c[2] : p.c[2];
  return {QuadraticSurd{centre, BigInteger(-1), discriminant, w},
          QuadraticSurd{centre, BigInteger(1), discriminant, w}};
}

const QuadraticSurd& report_stationary(const IntegerCubic& p, const StationarySurds& surds,
                                       int which) {
  // +sqrt(D) / (3 c3) is the right zero where c3 > 0 and the left one where c3 < 0.
  const bool right = (which == 1) == (p.c[3].sign() > 0);
  return right ? surds.right : surds.left;
}

PqFormula pq_formula(const IntegerCubic& p, int top) {
  assert(top >= 2 && top <= 3 && !p.c[top].is_zero());
  Rational half = -fraction(p.c[top - 1], BigInteger(2) * p.c[top]);
  Rational q = fraction(p.c[top - 2], p.c[top]);
  Rational radicand = half * half - q;
  return {fraction(p.c[top - 1], p.c[top]), std::move(q), std::move(half), std::move(radicand)};
}

}  // namespace kurve

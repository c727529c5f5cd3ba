// The sign of f' on the intervals between its zeros, from its exact discriminant.
#include "analysis/monotonicity.hpp"

namespace kurve {
namespace {

Direction direction_of(int sign) {
  return sign > 0 ? Direction::Rising : Direction::Falling;
}

}  // namespace

Monotonicity monotonicity_of(Coefficients f) {
  const IntegerCubic p = integer_cubic(f);
  const auto& c = p.c;
  Monotonicity result;
  if (p.degree <= 0) {
    result.directions = {Direction::Constant};
    return result;
  }
  if (p.degree == 1) {
    result.directions = {direction_of(c[1].sign())};
    return result;
  }
  const int leading = c[p.degree].sign();
  if (p.degree == 2) {
    // f' = 2 a2 x + a1 changes its sign at the vertex.
    result.turns.emplace_back(Rational{-c[1], BigInteger(1)} /
                              Rational{BigInteger(2) * c[2], BigInteger(1)});
    result.directions = {direction_of(-leading), direction_of(leading)};
    return result;
  }
  // f' = 3 a3 x^2 + 2 a2 x + a1: two zeros (-a2 +- sqrt(a2^2 - 3 a3 a1)) / (3 a3) with a
  // change of sign where its discriminant is above 0, else none.
  const BigInteger discriminant = c[2] * c[2] - BigInteger(3) * c[3] * c[1];
  if (discriminant.sign() <= 0) {
    result.directions = {direction_of(leading)};
    return result;
  }
  const BigInteger w = BigInteger(3) * c[3] * BigInteger(leading);
  const BigInteger centre = -c[2] * BigInteger(leading);
  result.turns.emplace_back(QuadraticSurd{centre, BigInteger(-1), discriminant, w});
  result.turns.emplace_back(QuadraticSurd{centre, BigInteger(1), discriminant, w});
  result.directions = {direction_of(leading), direction_of(-leading), direction_of(leading)};
  return result;
}

}  // namespace kurve

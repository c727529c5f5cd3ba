// The sign of f' on the intervals between its zeros, from its exact discriminant.
#include "facts/monotonicity.hpp"

#include <utility>

#include "facts/cubic_formulas.hpp"

namespace kurve {
namespace {

Direction direction_of(int sign) {
  return sign > 0 ? Direction::Rising : Direction::Falling;
}

}  // namespace

Monotonicity monotonicity_of(const TypedCubic& f) {
  const Polynomial<BigInteger>& p = f.whole;
  const auto& c = p.c;
  const int degree = p.degree();
  Monotonicity result;
  if (degree <= 0) {
    result.directions = {Direction::Constant};
    return result;
  }
  if (degree == 1) {
    result.directions = {direction_of(c[1].sign())};
    return result;
  }
  const int leading = c[degree].sign();
  if (degree == 2) {
    // f' = 2 a2 x + a1 changes its sign at the vertex.
    result.turns.emplace_back(vertex(p));
    result.directions = {direction_of(-leading), direction_of(leading)};
    return result;
  }
  // f' = 3 a3 x^2 + 2 a2 x + a1 changes its sign at its two zeros where its discriminant is
  // above 0, else nowhere.
  if (stationary_discriminant(p).sign() <= 0) {
    result.directions = {direction_of(leading)};
    return result;
  }
  SurdZeros surds = stationary_surds(p);
  result.turns.emplace_back(std::move(surds.left));
  result.turns.emplace_back(std::move(surds.right));
  result.directions = {direction_of(leading), direction_of(-leading), direction_of(leading)};
  return result;
}

}  // namespace kurve

// The working a textbook shows for the zeros of a cubic without a factor x: the equation
// made whole, the candidates tried with their values, the Polynomdivision by the zero's
// linear factor and the p-q formula for its quotient; or, where no candidate is a zero, the
// sign changes that enclose each zero.
#pragma once

#include <optional>
#include <vector>

#include "exact/polynomial.hpp"
#include "exact/rational.hpp"
#include "facts/cubic_formulas.hpp"
#include "facts/polynomial_division.hpp"
#include "facts/typed_cubic.hpp"
#include "facts/zero_enclosure.hpp"
#include "facts/zeros.hpp"

namespace kurve {

// One candidate tried: x and the equation's value there.
struct ZeroTrial {
  Rational x;
  Rational value;
};

struct ZeroWorking {
  // f's equation times multiplier, then divided by divisor: whole numbers without a common
  // factor, the equation the candidates are tried on (f itself where both are 1).
  //   0.5x³ − x² − 2.5x + 3 -> · 2 -> x³ − 2x² − 5x + 6
  //   2x³ − 4x² − 10x + 12  -> : 2 -> x³ − 2x² − 5x + 6
  ExactPolynomial equation;
  BigInteger multiplier{1};
  BigInteger divisor{1};
  // Candidates: the candidates in the order tried, with their values; empty for Isolation.
  RationalZeroRoute route = RationalZeroRoute::Candidates;
  std::vector<ZeroTrial> tried;
  // Division: the equation divided by (x − zero), and the p-q formula for its quotient,
  // which is divided by quotient_leading first.
  std::optional<PolynomialDivision> division;
  std::optional<PqFormula> quotient_pq;
  Rational quotient_leading{BigInteger(1), BigInteger(1)};
  // Approximated: the sign changes of f around each zero, in the order of the zeros.
  std::vector<ZeroEnclosure> enclosures;
};

// The working for zeros.method Division and Approximated; nothing for the other methods.
//   x³ − 2x² − 5x + 6 -> tried 1 (f(1) = 0); quotient x² − x − 6, p = −1, q = −6
//   x³ − 2x² − x + 1  -> tried 1, −1; enclosures (−1, 0), (0, 1), (2, 3)
ZeroWorking zero_working_of(const TypedCubic& typed, const ZerosResult& zeros);

}  // namespace kurve

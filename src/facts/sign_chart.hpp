// The working behind f's stationary points: f′ = 0 as the school solves it (divided by the
// leading coefficient, then the p-q formula or a linear equation), and the sign chart of f′
// (Vorzeichentabelle) with a short test value in each interval between f′'s zeros.
#pragma once

#include <optional>
#include <vector>

#include "exact/exact_real.hpp"
#include "exact/exact_values.hpp"

namespace kurve {

// a x² + b x + c = 0 divided by a, for the p-q formula: x² + p x + q = 0, and the formula's
// parts −p/2 and (p/2)² − q. a must not be 0.
//   3x² − 3 = 0 -> p = 0, q = −1, −p/2 = 0, (p/2)² − q = 1
struct QuadraticWorking {
  Rational divisor;  // a
  Rational p;
  Rational q;
  Rational half;      // −p/2
  Rational radicand;  // (p/2)² − q
  // √radicand where it is a fraction (both parts whole squares): 2 ± 1 rather than 2 ± √1.
  std::optional<Rational> root;
};
QuadraticWorking quadratic_working(const Rational& a, const Rational& b, const Rational& c);

// One interval of the sign chart, between two zeros of f′ (or beyond the outer ones).
struct SignInterval {
  // A whole number inside it, the one nearest the middle, or the middle itself where no
  // whole number lies inside; none where the interval's ends are beyond the doubles.
  std::optional<Rational> test;
  Rational slope;  // f′ at test, when there is one
  int sign = 0;    // of f′ on the whole interval: +1 or −1, 0 where f′ is 0 everywhere
};

struct SignChart {
  std::vector<ExactReal> zeros;         // of f′, ascending: the stationary points' x
  std::vector<SignInterval> intervals;  // one more than zeros
};

// slope is f′; zeros its distinct zeros ascending (at most two), middle a number between the
// two where there are two (the inflection point's x).
//   3x² − 3, zeros −1 and 1, middle 0 -> f′(−2) = 9, f′(0) = −3, f′(2) = 9
//   3x², zero 0 -> f′(−1) = 3, f′(1) = 3: no change of sign
SignChart sign_chart_of(const ExactPolynomial& slope, const std::vector<ExactReal>& zeros,
                        const Rational& middle);

}  // namespace kurve

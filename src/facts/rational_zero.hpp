// A rational zero of a cubic found as a textbook finds one: by trying the candidates ±p/q,
// p a divisor of the constant term, q one of the leading coefficient. Where the coefficients
// are too long to factor, or the candidates too many to list, the same zero is decided by
// another exact route.
#pragma once

#include <optional>
#include <vector>

#include "exact/polynomial.hpp"
#include "exact/rational.hpp"

namespace kurve {

// How the zero was decided.
enum class RationalZeroRoute {
  Candidates,  // the candidates tried one by one, in the order below
  Isolation,   // too many candidates, or coefficients too long to factor: no list of them
  FactorX,     // c0 = 0: not this method's case; x is factored out and 0 is the zero
};

struct RationalZeroSearch {
  RationalZeroRoute route = RationalZeroRoute::Candidates;
  // Candidates: the candidates in the order tried, up to and including the zero, or every
  // candidate where none is a zero. Empty for the other routes.
  std::vector<Rational> tried;
  // In lowest terms, its denominator above 0; none where f has no rational zero.
  std::optional<Rational> zero;
};

// Whole numbers are tried before fractions: the candidates p/q come by q ascending (1
// first), then by p ascending, +p/q before −p/q, each in lowest terms. The coefficients are
// divided by their common factor first where they are short enough (a textbook does so too).
// The candidates are listed where |c0| and |c3| are at most kLargestFactored and the zero is
// among the first kMostTried candidates or there are no more than these. Otherwise the route
// is Isolation, and its zero is the one that comes first in the same order, so both routes
// agree on every cubic. p must have degree 3 (c3 not 0); for less, no zero is claimed.
//   x³ − 2x² − 5x + 6  -> tried 1; zero 1
//   2x³ + x² + x − 1   -> tried 1, −1, 1/2; zero 1/2
//   x³ − 2             -> tried 1, −1, 2, −2; none
RationalZeroSearch find_rational_zero(const Polynomial<BigInteger>& p);

inline constexpr std::int64_t kLargestFactored = 1000000;
inline constexpr int kMostTried = 64;

// The other route alone, for any length of coefficients: the zero that comes first in the
// candidates' order, or none. A prime l that does not divide c3 and modulo which f has no
// zero proves there is none (p/q would give one: q is invertible modulo l). Otherwise
// g(y) = c3² f(y / c3) = y³ + c2 y² + c3 c1 y + c3² c0 has whole coefficients and leading
// coefficient 1, so each rational zero of g is a whole number (p/q with q | c3 makes c3 p/q
// whole), found by halving the integers around each isolated real zero of g.
std::optional<Rational> rational_zero_by_isolation(const Polynomial<BigInteger>& p);

}  // namespace kurve

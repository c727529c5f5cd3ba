// Where a cubic has no rational zero, a textbook encloses each zero between two simple
// numbers at which f changes its sign: f(−1) = −1 < 0, f(0) = 1 > 0, so a zero lies between
// −1 and 0. The numbers are consecutive whole numbers where these separate the zeros, else
// consecutive tenths, hundredths, down to millionths.
#pragma once

#include <cstdint>
#include <vector>

#include "exact/exact_real.hpp"
#include "exact/polynomial.hpp"
#include "exact/rational.hpp"

namespace kurve {

inline constexpr int kMostEnclosingDecimals = 6;
// Beyond this a zero is not enclosed between two numbers one can write down usefully.
inline constexpr std::int64_t kLargestEnclosed = 1000000000;

struct ZeroEnclosure {
  enum class Status {
    Enclosed,
    TooClose,      // another zero within 10^-6 of it: millionths do not separate them
    TooFar,        // |x| above 10^9
    NoSignChange,  // f keeps its sign there: a zero of even multiplicity
  };
  Status status = Status::Enclosed;
  int decimals = 0;  // 0 for whole numbers, 1 for tenths, ... up to 6
  // When Enclosed: left < x < right, both multiples of 10^-decimals, consecutive unless x
  // is one of them itself (then right − left is two steps, x between), and no other zero
  // from left to right.
  Rational left;
  Rational right;
  Rational value_left;   // f(left), exactly, in lowest terms; its sign is the opposite of
  Rational value_right;  // f(right)'s
};

// One enclosure for each of zeros (ascending, each once), for f.
//   x³ − 2x² − x + 1 -> (−1, 0), (0, 1), (2, 3)
//   x³ + x + 1       -> (−1, 0); f(−1) = −1, f(0) = 1
std::vector<ZeroEnclosure> enclose_zeros(const ExactPolynomial& f,
                                         const std::vector<ExactReal>& zeros);

}  // namespace kurve

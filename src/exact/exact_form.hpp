// Exact numbers as a textbook writes them: 2/3, −7/27, 2√3, (2 + √7)/3: the fraction in
// lowest terms and the root with its square factors taken out.
#pragma once

#include <optional>

#include "exact/exact_real.hpp"

namespace kurve {

// (whole + root_factor * sqrt(radicand)) / denominator, simplified:
// - the denominator above 0, and no factor common to whole, root_factor and denominator;
// - a number without a root (a fraction, a whole number) has root_factor 0 and radicand 0,
//   so 2/3 and (4 + 2 sqrt(1))/3 alike are whole 2, denominator 3;
// - otherwise the radicand is above 1 and its square factors found are taken out before
//   the root: sqrt(12) is 2 sqrt(3), sqrt(8)/4 is sqrt(2)/2.
// Each part is kept apart, so that a writer can set (a ± b√v)/w, a − √v, b√v/w or −√3.
struct ExactForm {
  BigInteger whole;           // the part without a root: 2 in (2 + √7)/3
  BigInteger root_factor;     // the root's factor, its sign the term's: −1 in 1 − √3
  BigInteger radicand;        // under the root: above 1 where root_factor is not 0, else 0
  BigInteger denominator{1};  // above 0; 1 for a form without a fraction bar

  bool has_root() const { return !root_factor.is_zero(); }
  // The largest number of bits of the four parts: how long the form would be to write,
  // for a writer that shows a long one as its rounded decimals alone.
  //   (2 + √7)/3 -> 3
  int bit_length() const;
};

// A fraction, which is in lowest terms: 12/100 -> 3/25, 0 -> 0 (denominator 1).
ExactForm exact_form(const Rational& x);

// A quadratic surd simplified.
//   (4 + 2 sqrt(7)) / 6   -> (2 + √7)/3
//   (0 + 1 sqrt(12)) / 1  -> 2√3
//   (2 + 3 sqrt(4)) / 4   -> 2 (the root is whole)
//   (3 + 0 sqrt(5)) / -6  -> −1/2
// The square factors of the radicand are found by dividing by 2, 3 and each 6k ± 1 up to
// 1,000, then by testing whether what is left is a whole square. What is left below 10^9 has
// then no square factor, as its primes are beyond 1,000 and three of them make more than
// 10^9; above it, p²q with two primes beyond 1,000 stays under the root as it is: the form
// is still exactly the number, just not written as short as it could be.
ExactForm exact_form(const QuadraticSurd& s);

// The form of a fraction or a surd; none for a zero of a cubic known only by its interval.
std::optional<ExactForm> exact_form(const ExactReal& x);

}  // namespace kurve

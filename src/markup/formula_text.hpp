// Polynomials as a teacher writes them: x³ − 3x, not 1.000000·x³ + 0.000000·x² + -3.000000·x.
#pragma once

#include <string>
#include <vector>

#include "markup/number_text.hpp"

namespace kurve {

// One term: its coefficient as shown, whether it is 0 (then left out), its power of x.
struct Term {
  ShownNumber coefficient;
  bool zero;
  int power;
};

// A polynomial, its terms given in descending powers: zero terms left out, no "1x", "− 3x" rather
// than
// "+ −3x", "0" when every term is 0. exact tells whether every coefficient shown is exact.
struct Formula {
  std::string text;
  bool exact;
};
Formula formula_of(const std::vector<Term>& terms);

// "= x³ − 3x" or "≈ 0.100000x²".
std::string relation(const Formula& formula);

}  // namespace kurve

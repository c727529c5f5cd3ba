// How a number a student wrote stands to the true one: equal in Q(√v) whatever its form, the
// true value rounded to the decimals typed, or neither. Exact comparisons only.
#pragma once

#include "answers/value.hpp"
#include "exact/exact_real.hpp"

namespace kurve {

enum class Match {
  Exact,    // the same number: 2/3 and 4/6, (2 + √19)/3 and 2/3 + √19/3, 0.5 and 1/2
  Rounded,  // the true value rounded, halves away from zero, to the two or more decimals typed
  Coarse,   // the same, to fewer than two decimals: 0,7 for 2/3
  None,     // neither
};

// Whether s is truth, exactly. An isolated zero of a cubic compares exactly with a fraction,
// and with a surd through the cubic's value there and the conjugate.
//   √3 against the zero of x² − 3 right of 0 -> true
bool same_number(const QuadraticSurd& s, const ExactReal& truth);

// Whether digits / 10^decimals (decimals >= 0) is truth rounded to that many decimals, halves
// away from zero: 0.67 for 2/3, −0.33 for −1/3, 0.00 for 1/1000.
bool rounds_to(const Rational& typed, int decimals, const ExactReal& truth);

// The number answered, coefficient `power` of value, against truth.
Match match(const Value& value, int power, const ExactReal& truth);

// A number of value's power that is a fraction, the common case (f′'s coefficients).
//   1.5 against 3/2 -> Exact
Match match(const Value& value, int power, const Rational& truth);

}  // namespace kurve

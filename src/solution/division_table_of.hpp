// The builder of the Polynomdivision's table.
#pragma once

#include "facts/polynomial_division.hpp"
#include "solution/division_table.hpp"

namespace kurve {

// The division's rows. Missing powers of the dividend are written as 0x (a textbook fills the
// gaps so the columns match); a quotient term 0 (a step whose product is 0) is neither written
// in the quotient nor as a line of its own. Each number, the zero r among them, is written as
// the text around writes it: its digits where they are its whole value (x − 0.5), 10¹⁹·x²,
// else p/q, (x − 1/3), 1/3·x.
//   x³ − 2x² − 5x + 6 : (x − 1) -> "x³|− 2x²|− 5x|+ 6", "−(x³|− x²)", "−x²|− 5x", …, "0";
//     quotient "x²", "− x", "− 6"
DivisionTable division_table_of(const PolynomialDivision& division);

// The same division as Horner's scheme, its numbers written as the division's.
//   x³ − 2x² − 5x + 6 : (x − 1) -> "1|−2|−5|6", r 1 and "1|−1|−6", "1|−1|−6|0"
DivisionTable horner_table_of(const PolynomialDivision& division);

}  // namespace kurve

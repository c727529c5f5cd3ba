// The exact numbers as the page will show them: their digits, rounded as the report rounds or
// in full, their exact forms in plain parts, their data for the page. The one place where an
// exact number becomes a shown one; what it gives carries no exact number any more.
#pragma once

#include <string>

#include "exact/decimal_rounding.hpp"
#include "exact/exact_form.hpp"
#include "exact/rational.hpp"
#include "markup/number_text.hpp"
#include "markup/shown_form.hpp"
#include "solution/shown_value.hpp"

namespace kurve {

// A coefficient as the student typed it, the shortest decimal of its double, exactly: 0.12
// -> "0.12", 1e-300 -> "1·10⁻³⁰⁰"; one that is not finite as the report prints it.
ShownNumber coefficient_number(double value);

// A coefficient as data for the page, for a link to f: its shortest decimal (typed_decimal),
// which the program's reader reads back as the same double, spelt as JavaScript's
// Number.prototype.toString spells that double, plain from 10^-6 to below 10^21, else with
// an exponent, but without the exponent's "+", and "-0" for negative zero, which reads back
// as itself. value must be finite.
//   0.12 -> "0.12"   1e-7 -> "1e-7"   1e21 -> "1e21"   -1.5e300 -> "-1.5e300"   -0.0 -> "-0"
std::string coefficient_data(double value);

// A number the report does not print, rounded as the report rounds.
ShownNumber rounded_number(const RoundedDecimal& rounded);

// fixed, x rounded to six decimals (or from 10^9 on to six significant digits) and not exact,
// rounded again to `decimals` decimals (fewer than six; from 10^9 on to decimals + 1
// significant digits), halves away from zero as x itself rounds: the six digits decide, and
// where they lie on a halfway of the fewer, one exact comparison with x.
//   0.004999996 (fixed 0.005000) and 2 -> 0.00     2/3 (fixed 0.666667) and 2 -> 0.67
RoundedDecimal fewer_digits(const RoundedDecimal& fixed, const ExactReal& x, int decimals);

// The digits of a rounded number's text in the notation in force, as a decimal: its text, or
// where the notation asks for fewer, fewer_digits or, where those are all 0, two significant
// digits. The cell of these digits is what a check of a rounded zero checks.
//   2/3 and two digits -> 67·10⁻²     1/1000 and two digits -> 10·10⁻⁴
RoundedDecimal shown_digits(const RoundedReal& value);

// An exact number as the discussion writes it: "= " digits where they are its whole value
// (six decimals, or a finite decimal of up to 17 significant digits: 0.0234375,
// 1.234567891·10⁹, plainly up to 17 decimals), else rounded as the report rounds, six decimals
// below 10^9 and six significant digits from it on; a number that is not 0 but too small for six
// decimals gets two significant digits, so nothing but 0 is written 0.000000.
// The notation in force (notation.hpp) gives the separator and the digits of a rounded number:
// with two, 1/3 -> ≈ 0,33, and a number that is not 0 but rounds to 0,00 has two significant
// digits, ≈ 0,0012; exact digits stay whole, 3/128 -> = 0,0234375.
//   1/3 -> ≈ 0.333333     -1/1000000000 -> ≈ −1.0·10⁻⁹     3/2 -> = 1.5
ShownNumber exact_number(const ExactReal& value);
ShownNumber exact_number(const RoundedReal& value);

// An exact number's digits as data for the page: rounded as the report rounds, "-1.732051",
// "0.000000", "1.23457e200".
std::string exact_data(const ExactReal& value);
std::string exact_data(const RoundedReal& value);

// The digits as data for the page: ASCII, "-1.732051", "0.000001", or "1.00000e200".
std::string data_digits(const RoundedDecimal& rounded);

// An exact number as the solution shows it, decided by the one policy (exactness.hpp).
//   2/3 -> ≈ 0.666667, form 2/3, shown; 3/128 -> = 0.0234375, form 3/128, not shown
ShownValue shown_value(const RoundedReal& r);
ShownValue shown_value(const ExactReal& x);

// A number in a table, no longer than the sheet's other decimals: its digits where the sheet's
// decimals, or three, are its whole value (from 10⁹ on six significant digits), else rounded to
// the sheet's after "≈"; never its fraction.
//   0.125 -> = 0.125     0.041666625 -> ≈ 0.041667     1/3 -> ≈ 0.333333
//   two decimals: 0.125 -> = 0,125     0.203125 -> ≈ 0,20     1/3 -> ≈ 0,33
ShownValue table_value(const Rational& r);

// A whole number with all its digits, however many: the numbers of an equation a student
// multiplies, divides and puts a candidate into stand exactly, as the shorter ones do. From 10⁹
// on with a power of ten, as every finite decimal: 197530862419753088 -> 1.97530862419753088·10¹⁷
// (not ≈ 1.97531·10¹⁷). n must be whole.
ShownValue whole_value(const Rational& n);

// An exact form in plain parts, as the markup writes it.
//   (2 + √7)/3 -> whole 2, root_factor 1, radicand 7, denominator 3
ShownForm shown_form(const ExactForm& form);

}  // namespace kurve

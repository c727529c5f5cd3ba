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

// An exact number as the discussion writes it: "= " digits where they are its whole value
// (six decimals, or a finite decimal of up to 17 significant digits: 0.0234375,
// 1.234567891·10⁹, plainly up to 17 decimals), else rounded as the report rounds, six decimals
// below 10^9 and six significant digits from it on; a number that is not 0 but too small for six
// decimals gets two significant digits, so nothing but 0 is written 0.000000.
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

// A number in a table, no longer than the sheet's other decimals: its digits where six decimals
// (from 10⁹ on six significant digits) are its whole value, else rounded to them after "≈";
// never its fraction.
//   0.125 -> = 0.125     0.041666625 -> ≈ 0.041667     1/3 -> ≈ 0.333333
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

// Numbers as a German exercise book writes them: the minus sign −, a decimal point as in the
// input and the report, no trailing zeros where the value is exact, powers of ten as
// 1.5·10⁻⁷; and "=" before exact digits, "≈" before rounded ones.
#pragma once

#include <string>

#include "analysis/decimal_rounding.hpp"
#include "analysis/rational.hpp"

namespace kurve {

// A number's text, and whether its digits are the exact value.
struct ShownNumber {
  std::string text;  // "−1.5", "1.732051", "1.23457·10²⁰⁰"
  bool exact;
};

// A number the report prints, with the report's digits: "−1.5" when exact is true (the
// digits are the whole value), else all six decimals, "0.333333".
ShownNumber printed_number(double value, bool exact);

// A double the report prints, exact when its six decimals are its whole value: a coefficient
// of f (0.5 -> "0.5", 0.1 -> "0.100000", not exact; 1e-9 -> "1.0·10⁻⁹", as 0.000000 would
// hide it).
ShownNumber coefficient_number(double value);

// A number the report does not print, rounded as the report rounds.
ShownNumber rounded_number(const RoundedDecimal& rounded);
// The same for a fraction, but one too small for six decimals gets two significant digits,
// so that a coefficient is never written as 0.000000.
ShownNumber exact_number(const Rational& value);

// A double with two significant digits when it is too small for six decimals ("2.2·10⁻¹⁶"),
// 0 as "0", else as printed_number.
ShownNumber small_number(double value, bool exact);

// "= 1.5" or "≈ 1.732051".
std::string relation(const ShownNumber& number);
// "= " or "≈ ": the relation's sign alone.
std::string_view relation_sign(bool exact);

// The digits as data for the page: ASCII, "-1.732051", "0.000001", or "1.00000e200".
std::string data_digits(const RoundedDecimal& rounded);

// "²", "⁻¹⁶": digits and a minus raised.
std::string superscript(int exponent);

}  // namespace kurve

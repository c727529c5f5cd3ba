// Numbers as a German exercise book writes them: the minus sign −, a decimal point as in the
// input and the report, no trailing zeros where the value is exact, powers of ten as
// 1.5·10⁻⁷; and "=" before exact digits, "≈" before rounded ones.
#pragma once

#include <string>
#include <string_view>

namespace kurve {

// The typographic minus, U+2212: a hyphen is not a minus in a textbook.
inline constexpr std::string_view kMinus = "\u2212";

// A number as a value: its sign, its digits, its power of ten and whether the digits are the
// whole value. Its text is written by text() for the page and by data() for attributes, in
// one place, so no caller reads a sign or a power back out of a string.
struct ShownNumber {
  bool negative = false;    // a minus is written, before 0.000000 too
  std::string digits;       // ASCII, untrimmed: "1.500000", "0.333333", "1.23457", "inf"
  int power = 0;            // of ten, written when scientific
  bool scientific = false;  // from 10^9 on, and for the tiny: 1.23457·10²⁰⁰, 2.2·10⁻¹⁶
  bool exact = false;       // the digits are the whole value
  bool comma = false;       // the text writes a decimal comma; data keep the point

  // "−1.5", "0.333333", "1.23457·10²⁰⁰"; with comma "−1,5"
  std::string text() const;
  // The text without its sign.
  std::string magnitude() const;
  // As data for the page: ASCII and untrimmed, "-1.732051", "0.000001", "1.00000e200".
  std::string data() const;
  // Exactly 1: a coefficient a teacher does not write before x.
  bool is_one() const;
};

// "1.500000" -> "1.5", "2.000000" -> "2", "1.00000" -> "1": the zeros after the point cut.
std::string trimmed(std::string digits);

// A number the report prints, with the report's digits: "−1.5" when exact is true (the
// digits are the whole value), else all six decimals, "0.333333". For the report's own
// words, and where a coefficient is not finite ("inf").
ShownNumber printed_number(double value, bool exact);

// "= 1.5" or "≈ 1.732051".
std::string relation(const ShownNumber& number);
// "= " or "≈ ": the relation's sign alone.
std::string_view relation_sign(bool exact);

// "²", "⁻¹⁶": digits and a minus raised.
std::string superscript(int exponent);

}  // namespace kurve

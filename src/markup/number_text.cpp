// Digits from the report's exact writer or from exact rounding, set as a textbook sets them.
#include "markup/number_text.hpp"

#include <cmath>

#include "analysis/exact_values.hpp"
#include "console/fixed_format.hpp"

namespace kurve {
namespace {

constexpr std::string_view kMinus = "\u2212";

// "-1.500000" -> "−1.5" when exact, "−1.500000" otherwise.
std::string typeset(std::string digits, bool exact) {
  if (exact && digits.find('.') != std::string::npos) {
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  if (!digits.empty() && digits.front() == '-') digits.replace(0, 1, kMinus);
  return digits;
}

// The rounded digits as "d.ddddd" and the power of ten, or the six decimals.
std::string plain_digits(const RoundedDecimal& rounded, int& power) {
  std::string digits = std::to_string(rounded.digits);
  if (rounded.exponent == -6) {
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    power = 0;
    return digits.insert(digits.size() - 6, ".");
  }
  power = rounded.exponent + static_cast<int>(digits.size()) - 1;
  return digits.size() == 1 ? digits : digits.insert(1, ".");
}

}  // namespace

std::string superscript(int exponent) {
  static constexpr std::string_view kDigits[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                                 "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  std::string text = exponent < 0 ? "\u207b" : "";
  for (const char c : std::to_string(exponent < 0 ? -exponent : exponent)) {
    text += kDigits[c - '0'];
  }
  return text;
}

ShownNumber printed_number(double value, bool exact) {
  return {typeset(std::string(format_fixed(value).view()), exact), exact};
}

ShownNumber small_number(double value, bool exact) {
  // Zero is 0, exact or not: "f'' ≈ 0", never "≈ 0.000000".
  if (value == 0) return {"0", exact};
  if (std::isfinite(value) && std::fabs(value) < 5e-7) {
    return rounded_number(round_significant(ExactReal(Rational::of(value)), 2));
  }
  return printed_number(value, exact);
}

ShownNumber coefficient_number(double value) {
  const bool exact = std::isfinite(value) && printed_value(value) == Rational::of(value);
  return small_number(value, exact);
}

ShownNumber rounded_number(const RoundedDecimal& rounded) {
  int power = 0;
  std::string digits = plain_digits(rounded, power);
  if (rounded.negative) digits.insert(0, "-");
  if (rounded.exponent == -6) return {typeset(digits, rounded.exact), rounded.exact};
  std::string text = typeset(digits, rounded.exact) + "\u00b710" + superscript(power);
  return {text, rounded.exact};
}

ShownNumber exact_number(const Rational& value) {
  const ExactReal exact(value);
  const RoundedDecimal rounded = round_fixed(exact);
  // Not 0, yet no digit in six decimals: two significant digits say what it is.
  if (rounded.digits == 0 && value.sign() != 0) return rounded_number(round_significant(exact, 2));
  return rounded_number(rounded);
}

std::string_view relation_sign(bool exact) {
  return exact ? "= " : "\u2248 ";
}

std::string relation(const ShownNumber& number) {
  return std::string(relation_sign(number.exact)) + number.text;
}

std::string data_digits(const RoundedDecimal& rounded) {
  int power = 0;
  std::string digits = plain_digits(rounded, power);
  if (rounded.negative) digits.insert(0, "-");
  if (rounded.exponent != -6) digits += "e" + std::to_string(power);
  return digits;
}

}  // namespace kurve

// Digits from the report's exact writer or from exact rounding, set as a textbook sets them.
#include "markup/number_text.hpp"

#include <cmath>

#include "analysis/exact_values.hpp"
#include "console/fixed_format.hpp"

namespace kurve {

std::string trimmed(std::string digits) {
  if (digits.find('.') == std::string::npos) return digits;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

std::string ShownNumber::magnitude() const {
  if (form == Form::Unknown) return "nicht darstellbar";
  std::string written = exact ? trimmed(digits) : digits;
  if (scientific) written += "\u00b710" + superscript(power);
  return written;
}

std::string ShownNumber::text() const {
  return (negative && form == Form::Decimal ? std::string(kMinus) : std::string()) + magnitude();
}

std::string ShownNumber::data() const {
  std::string written = (negative ? "-" : "") + digits;
  if (scientific) written += "e" + std::to_string(power);
  return written;
}

bool ShownNumber::is_one() const {
  return form == Form::Decimal && exact && !scientific && trimmed(digits) == "1";
}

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
  ShownNumber shown;
  shown.digits = std::string(format_fixed(value).view());
  shown.negative = shown.digits.front() == '-';
  if (shown.negative) shown.digits.erase(0, 1);
  shown.exact = exact;
  return shown;
}

ShownNumber small_number(double value, bool exact) {
  // Zero is 0, exact or not: "f'' ≈ 0", never "≈ 0.000000".
  if (value == 0) {
    ShownNumber zero;
    zero.digits = "0";
    zero.exact = exact;
    return zero;
  }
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
  ShownNumber shown;
  shown.negative = rounded.negative;
  shown.exact = rounded.exact;
  shown.digits = std::to_string(rounded.digits);
  if (rounded.exponent == -6) {
    // Six decimals, at least one digit before the point.
    if (shown.digits.size() < 7) shown.digits.insert(0, 7 - shown.digits.size(), '0');
    shown.digits.insert(shown.digits.size() - 6, ".");
    return shown;
  }
  // d.ddddd·10^power: one digit before the point.
  shown.scientific = true;
  shown.power = rounded.exponent + static_cast<int>(shown.digits.size()) - 1;
  if (shown.digits.size() > 1) shown.digits.insert(1, ".");
  return shown;
}

ShownNumber exact_number(const Rational& value) {
  const ExactReal exact(value);
  const RoundedDecimal rounded = round_fixed(exact);
  // Not 0, yet no digit in six decimals: two significant digits say what it is.
  if (rounded.digits == 0 && value.sign() != 0) return rounded_number(round_significant(exact, 2));
  return rounded_number(rounded);
}

ShownNumber unknown_number() {
  ShownNumber unknown;
  unknown.form = ShownNumber::Form::Unknown;
  unknown.exact = true;
  return unknown;
}

ShownNumber shown_number(const ShownValue& value) {
  switch (value.source) {
    case ShownValue::Source::Report:
      return printed_number(value.printed, value.exact);
    case ShownValue::Source::Small:
      return small_number(value.printed, value.exact);
    case ShownValue::Source::Fraction:
      return exact_number(*value.fraction);
    case ShownValue::Source::Rounded:
      return rounded_number(round_fixed(*value.real));
    case ShownValue::Source::Unknown:
      break;
  }
  return unknown_number();
}

std::string_view relation_sign(bool exact) {
  return exact ? "= " : "\u2248 ";
}

std::string relation(const ShownNumber& number) {
  return std::string(relation_sign(number.exact)) + number.text();
}

std::string data_digits(const RoundedDecimal& rounded) {
  return rounded_number(rounded).data();
}

}  // namespace kurve

// Digits from the report's exact writer or from exact rounding, set as a textbook sets them.
#include "markup/number_text.hpp"

#include "console/fixed_format.hpp"

namespace kurve {

// Turns a number kept as sign, digits and power into strings. printed_number() fills the parts
// from the fixed-format writer; text() puts the sign before magnitude(), which trims exact digits
// and sets comma and power, while data() leaves the digits as they are. trimmed() returns digits
// without a point unchanged, so "100" keeps its zeros.
std::string trimmed(std::string digits) {
  if (digits.find('.') == std::string::npos) return digits;
  while (digits.back() == '0') digits.pop_back();
  // The loop above stops at the point, so "10.000" arrives here as "10." and becomes "10", not
  // "1".
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

std::string ShownNumber::magnitude() const {
  // Rounded digits keep their zeros, which show how far they were worked out.
  std::string written = exact ? trimmed(digits) : digits;
  if (comma) {
    for (char& c : written) c = c == '.' ? ',' : c;
  }
  // 10¹⁴ rather than 1·10¹⁴, as a textbook writes a power of ten.
  if (scientific && written == "1") return "10" + superscript(power);
  if (scientific) written += "\u00b710" + superscript(power);
  return written;
}

std::string ShownNumber::text() const {
  return (negative ? std::string(kMinus) : std::string()) + magnitude();
}

std::string ShownNumber::data() const {
  std::string written = (negative ? "-" : "") + digits;
  if (scientific) written += "e" + std::to_string(power);
  return written;
}

bool ShownNumber::is_one() const {
  // Digits "1" with a power, as in 10¹⁴, are not the number 1.
  return exact && !scientific && trimmed(digits) == "1";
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
  // Read from the written digits, not from value, so the sign always agrees with what was printed.
  shown.negative = shown.digits.front() == '-';
  if (shown.negative) shown.digits.erase(0, 1);
  shown.exact = exact;
  return shown;
}

std::string_view relation_sign(bool exact) {
  return exact ? "= " : "\u2248 ";
}

std::string relation(const ShownNumber& number) {
  return std::string(relation_sign(number.exact)) + number.text();
}

}  // namespace kurve

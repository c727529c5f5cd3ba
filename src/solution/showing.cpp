// Exact numbers rounded and written as the page shows them.
#include "solution/showing.hpp"

#include <cassert>
#include <cmath>

#include "exact/typed_decimal.hpp"
#include "solution/exactness.hpp"

namespace kurve {

ShownNumber coefficient_number(double value) {
  if (!std::isfinite(value)) return printed_number(value, false);
  return exact_number(typed_decimal(value).value());
}

std::string coefficient_data(double value) {
  assert(std::isfinite(value) && "only a finite coefficient has a decimal");
  const TypedDecimal typed = typed_decimal(value);
  const std::string sign = std::signbit(value) ? "-" : "";
  const std::string digits = std::to_string(typed.digits);
  const int count = static_cast<int>(digits.size());
  // The value is 0.digits * 10^point: the point stands after `point` digits.
  const int point = typed.exponent + count;
  const auto zeros = [](int n) { return std::string(static_cast<std::size_t>(n), '0'); };
  if (count <= point && point <= 21) return sign + digits + zeros(point - count);
  if (0 < point && point <= 21) {
    const auto at = static_cast<std::size_t>(point);
    return sign + digits.substr(0, at) + "." + digits.substr(at);
  }
  if (-6 < point && point <= 0) return sign + "0." + zeros(-point) + digits;
  const std::string rest = count > 1 ? "." + digits.substr(1) : "";
  return sign + digits.substr(0, 1) + rest + "e" + std::to_string(point - 1);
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

namespace {

ShownNumber zero_number() {
  ShownNumber zero;
  zero.digits = "0";
  zero.exact = true;
  return zero;
}

// A finite decimal with all its digits, exact: plainly from 10^-7 to below 10^9 and with at
// most 17 decimals, else with a power of ten.
ShownNumber decimal_number(RoundedDecimal all) {
  while (all.digits % 10 == 0) {
    all.digits /= 10;
    ++all.exponent;
  }
  ShownNumber shown;
  shown.negative = all.negative;
  shown.exact = true;
  shown.digits = std::to_string(all.digits);
  const int count = static_cast<int>(shown.digits.size());
  const int leading = all.exponent + count - 1;
  if (leading < -7 || leading > 8 || all.exponent < -17) {
    shown.scientific = true;
    shown.power = leading;
    if (count > 1) shown.digits.insert(1, ".");
    return shown;
  }
  if (all.exponent >= 0) {
    shown.digits.append(static_cast<std::size_t>(all.exponent), '0');
  } else if (-all.exponent >= count) {
    shown.digits =
        "0." + std::string(static_cast<std::size_t>(-all.exponent - count), '0') + shown.digits;
  } else {
    const int before_point = count + all.exponent;
    shown.digits.insert(static_cast<std::size_t>(before_point), ".");
  }
  return shown;
}

}  // namespace

ShownNumber exact_number(const RoundedReal& value) {
  if (value.fixed.exact && value.fixed.digits == 0) return zero_number();
  if (value.all_digits) return decimal_number(value.text);
  return rounded_number(value.text);
}

ShownNumber exact_number(const ExactReal& value) {
  return exact_number(round_shown(value));
}

std::string exact_data(const RoundedReal& value) {
  return data_digits(value.fixed);
}

std::string exact_data(const ExactReal& value) {
  return data_digits(round_fixed(value));
}

std::string data_digits(const RoundedDecimal& rounded) {
  return rounded_number(rounded).data();
}

ShownValue shown_value(const RoundedReal& r) {
  ShownValue v;
  v.number = exact_number(r);
  if (r.form) v.form = shown_form(*r.form);
  v.zero = r.fixed.exact && r.fixed.digits == 0;
  v.whole_digits = r.fixed.exact || r.all_digits;
  v.shows_form = r.form && !v.whole_digits && r.form->bit_length() <= kLongestShownFormBits;
  v.writes_exactly = v.shows_form || v.number.exact;
  v.works_exactly = v.shows_form ? r.form->bit_length() <= kLongestWorkingFormBits : v.number.exact;
  v.has_root = r.form && r.form->has_root();
  v.short_argument =
      v.shows_form ? !r.form->has_root() && r.form->bit_length() <= kLongestArgumentFormBits
                   : v.number.exact && !v.number.scientific &&
                         static_cast<int>(v.number.text().size()) <= kLongestArgumentCharacters;
  v.negative = r.fixed.negative;
  v.scientific = v.number.scientific;
  v.data = data_digits(r.fixed);
  return v;
}

ShownValue shown_value(const ExactReal& x) {
  return shown_value(round_shown(x));
}

ShownValue table_value(const Rational& r) {
  const RoundedReal rounded = round_shown(r);
  ShownValue v = shown_value(rounded);
  v.shows_form = false;
  // All the digits of a finite decimal, longer than six decimals: rounded to those.
  if (rounded.all_digits && !rounded.fixed.exact && rounded.fixed.digits != 0) {
    v.number = rounded_number(rounded.fixed);
  }
  v.whole_digits = v.writes_exactly = v.works_exactly = v.number.exact;
  return v;
}

ShownValue whole_value(const Rational& n) {
  ShownValue v = shown_value(round_shown(n));
  if (v.number.exact) return v;
  assert(n.is_whole() && "only a whole number has all its digits");
  // More than 17 significant digits, so from 10^9 on: d.ddd…·10^power (the text trims an exact
  // number's zeros after the point).
  std::string digits = n.numerator().magnitude_digits();
  const int power = static_cast<int>(digits.size()) - 1;
  digits.insert(1, ".");
  v.number.digits = digits;
  v.number.scientific = true;
  v.number.power = power;
  v.number.exact = true;
  v.whole_digits = true;
  v.writes_exactly = true;
  v.works_exactly = true;
  return v;
}

ShownForm shown_form(const ExactForm& form) {
  ShownForm shown;
  shown.whole_sign = form.whole.sign();
  shown.whole = form.whole.magnitude_digits();
  shown.root_sign = form.root_factor.sign();
  if (form.has_root()) {
    shown.root_factor = form.root_factor.magnitude_digits();
    shown.radicand = form.radicand.magnitude_digits();
  }
  shown.denominator = form.denominator.magnitude_digits();
  shown.bits = form.bit_length();
  return shown;
}

}  // namespace kurve

// Exact numbers rounded and written as the page shows them.
#include "solution/showing.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "console/fixed_format.hpp"
#include "exact/enclosure.hpp"
#include "exact/typed_decimal.hpp"
#include "solution/exactness.hpp"
#include "solution/notation.hpp"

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
  shown.comma = decimal_separator() == ',';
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
  shown.comma = decimal_separator() == ',';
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

std::uint64_t power_of_ten(int n) {
  std::uint64_t p = 1;
  for (; n > 0; --n) p *= 10;
  return p;
}

}  // namespace

RoundedDecimal fewer_digits(const RoundedDecimal& fixed, const ExactReal& x, int decimals) {
  const bool plain = fixed.exponent == -kFixedDecimals;
  const int kept = plain ? decimals : std::min(decimals + 1, kFixedDecimals);
  const std::uint64_t unit = power_of_ten(kFixedDecimals - kept);
  std::uint64_t digits = fixed.digits / unit;
  const std::uint64_t rest = fixed.digits % unit;
  bool up = rest > unit / 2;
  if (rest == unit / 2) {
    // Where the six digits are not exact, x lies on one side of them.
    const int side =
        compare(BoundedReal(x), decimal_value(fixed.negative, fixed.digits, fixed.exponent));
    // Where the six digits are x itself, a half: away from zero.
    up = fixed.negative ? side <= 0 : side >= 0;
  }
  if (up) ++digits;
  int exponent = fixed.exponent + kFixedDecimals - kept;
  if (!plain && digits == power_of_ten(kept)) {  // 9.996·10⁹ -> 1.00·10¹⁰
    digits /= 10;
    ++exponent;
  }
  return {fixed.negative, digits, exponent, false};
}

namespace {

// digits·10^−places rounded, with all its places as a rounded number stands: 0,20.
ShownNumber with_places(const RoundedDecimal& digits, int decimals) {
  ShownNumber shown;
  shown.comma = decimal_separator() == ',';
  shown.negative = digits.negative;
  shown.digits = std::to_string(digits.digits);
  const auto places = static_cast<std::size_t>(decimals);
  if (shown.digits.size() <= places) shown.digits.insert(0, places + 1 - shown.digits.size(), '0');
  shown.digits.insert(shown.digits.size() - places, ".");
  return shown;
}

// Whether the notation in force writes value with fewer digits than six: a rounded number
// with a digit in its six decimals (the tiny ones keep their two significant digits).
bool fewer(const RoundedReal& value) {
  return notation().digits < kFixedDecimals && !value.fixed.exact && !value.all_digits &&
         value.fixed.digits != 0;
}

}  // namespace

RoundedDecimal shown_digits(const RoundedReal& value) {
  if (!fewer(value)) return value.text;
  const RoundedDecimal digits = fewer_digits(value.fixed, value.value, notation().digits);
  if (digits.digits == 0) return round_significant(value.value, 2);
  return digits;
}

ShownNumber exact_number(const RoundedReal& value) {
  if (value.fixed.exact && value.fixed.digits == 0) return zero_number();
  if (value.all_digits) return decimal_number(value.text);
  if (!fewer(value)) return rounded_number(value.text);
  const int decimals = notation().digits;
  const RoundedDecimal digits = shown_digits(value);
  ShownNumber shown;
  if (digits.exponent < -decimals) {  // two significant digits, plainly: 0.0012
    shown = decimal_number(digits);
    shown.exact = false;
    return shown;
  }
  if (digits.exponent != -decimals) return rounded_number(digits);  // from 10^9 on
  return with_places(digits, decimals);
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

namespace {

// How many of the six decimals an exact fixed number needs: 0.125000 -> 3.
int places_of(const RoundedDecimal& fixed) {
  int places = kFixedDecimals;
  for (std::uint64_t d = fixed.digits; places > 0 && d % 10 == 0; d /= 10) --places;
  return places;
}

}  // namespace

ShownValue table_value(const Rational& r) {
  const RoundedReal rounded = round_shown(r);
  ShownValue v = shown_value(rounded);
  v.shows_form = false;
  const RoundedDecimal& fixed = rounded.fixed;
  const int decimals = notation().digits;
  if (fixed.digits != 0 && fixed.exponent == -kFixedDecimals && decimals < kFixedDecimals &&
      (fixed.exact || rounded.all_digits) &&
      (!fixed.exact || places_of(fixed) > std::max(decimals, kTableDecimals))) {
    // A finite decimal longer than the sheet's decimals (a quarter's or an eighth's stay):
    // rounded to those, or to two significant digits where they would show 0.
    const RoundedDecimal digits = fewer_digits(fixed, rounded.value, decimals);
    v.number = digits.digits != 0 ? with_places(digits, decimals)
                                  : decimal_number(round_significant(rounded.value, 2));
    v.number.exact = false;
  } else if (rounded.all_digits && !fixed.exact && fixed.digits != 0) {
    // All the digits of a finite decimal, longer than six decimals: rounded to those.
    v.number = rounded_number(fixed);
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

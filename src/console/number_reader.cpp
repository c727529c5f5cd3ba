// Reading one decimal number as "%lf" does: its digits kept, rounded once through strtod.
#include "console/number_reader.hpp"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kurve {
namespace {

// A double's value is decided by at most 768 significant digits (the longest halfway
// point between two doubles), so the digits after these only matter as "some are not 0".
constexpr int kKeptDigits = 768;

// Far beyond any exponent that leaves a double finite and non-zero, whatever the digits.
constexpr std::int64_t kExponentLimit = 100000;

// A written exponent saturates here: still larger than the count of digits in any input it
// could have to make up for ("1[a million zeros]e-1000000" is 1), and far from overflow.
constexpr std::int64_t kWrittenExponentLimit = 100000000000000000;

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// The significant digits of the number read so far: 0.d1d2d3... * 10^exponent.
struct Decimal {
  char digits[kKeptDigits];
  int count = 0;
  bool dropped_non_zero = false;  // a digit past the kept ones was not 0
  std::int64_t exponent = 0;
};

void add_digit(Decimal& d, int c, bool before_point) {
  if (d.count == 0 && c == '0') {
    // A leading zero is not significant; after the point it still moves the scale.
    if (!before_point) --d.exponent;
    return;
  }
  if (before_point) ++d.exponent;
  if (d.count < kKeptDigits) {
    d.digits[d.count++] = static_cast<char>(c);
  } else if (c != '0') {
    d.dropped_non_zero = true;
  }
}

std::int64_t clamp_exponent(std::int64_t e) {
  return e > kExponentLimit ? kExponentLimit : (e < -kExponentLimit ? -kExponentLimit : e);
}

std::int64_t add_exponent_digit(std::int64_t e, int c) {
  return e >= kWrittenExponentLimit / 10 ? kWrittenExponentLimit : e * 10 + (c - '0');
}

// Rounds the digits to a double through strtod, spelt as "DDDDeN": no decimal point, so the
// locale's idea of one plays no part.
double to_double(const Decimal& d, std::int64_t explicit_exponent, bool negative) {
  if (d.count == 0) return negative ? -0.0 : 0.0;
  // digits, a sticky digit, 'e', an exponent of at most 20 characters, '\0'
  char text[kKeptDigits + 1 + 1 + 20 + 1];
  std::memcpy(text, d.digits, static_cast<std::size_t>(d.count));
  char* end = text + d.count;
  // The dropped digits stand in as one digit 1 after the kept ones: any digit 1 to 9 there
  // rounds alike, since none of them sits on a halfway point.
  const int written = d.count + (d.dropped_non_zero ? 1 : 0);
  if (d.dropped_non_zero) *end++ = '1';
  *end++ = 'e';
  const std::int64_t exponent = clamp_exponent(d.exponent + explicit_exponent) - written;
  end = std::to_chars(end, text + sizeof text - 1, exponent).ptr;
  *end = '\0';
  const double magnitude = std::strtod(text, nullptr);
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<double> read_number(InputStream& in) {
  int c = skip_white_space(in);

  // Until the first digit arrives, a sign and a point may still turn out to be no number;
  // then they go back with the character that stopped the read.
  int sign = 0;
  if (c == '+' || c == '-') {
    sign = c;
    c = next_char(in);
  }
  auto fail = [&](int stop, bool had_point) -> std::optional<double> {
    take_back(in, stop);
    if (had_point) take_back(in, '.');
    if (sign != 0) take_back(in, sign);
    return std::nullopt;
  };

  Decimal decimal;
  bool any_digit = false;
  for (; is_digit(c); c = next_char(in)) {
    any_digit = true;
    add_digit(decimal, c, true);
  }
  if (c == '.') {
    c = next_char(in);
    if (!any_digit && !is_digit(c)) return fail(c, true);
    for (; is_digit(c); c = next_char(in)) {
      any_digit = true;
      add_digit(decimal, c, false);
    }
  }
  if (!any_digit) return fail(c, false);

  std::int64_t explicit_exponent = 0;
  if (c == 'e' || c == 'E') {
    const int letter = c;
    int first = next_char(in);
    int exponent_sign = 0;
    if (first == '+' || first == '-') {
      exponent_sign = first;
      first = next_char(in);
    }
    if (is_digit(first)) {
      for (c = first; is_digit(c); c = next_char(in)) {
        explicit_exponent = add_exponent_digit(explicit_exponent, c);
      }
      if (exponent_sign == '-') explicit_exponent = -explicit_exponent;
    } else {
      // An exponent letter without digits is not part of the number: "1e" is 1, "e" pending.
      take_back(in, first);
      if (exponent_sign != 0) take_back(in, exponent_sign);
      c = letter;
    }
  }
  take_back(in, c);
  return to_double(decimal, explicit_exponent, sign == '-');
}

}  // namespace kurve

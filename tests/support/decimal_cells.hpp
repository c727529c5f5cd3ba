// Exact answers along a second route for the tests: f as typed (the shortest decimals that
// std::to_chars writes, not the program's own search) scaled to whole numbers in base 10^9,
// and whether a polynomial has its zero in the cell of some rounded digits.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "exact/decimal_rounding.hpp"
#include "report/cubic.hpp"
#include "support/decimal_integer.hpp"

namespace kurve::test_support {

using Polynomial = std::vector<DecimalInteger>;  // coefficients, the constant first

inline DecimalInteger power_of_ten(int n) {
  return DecimalInteger::power(10, n);
}

// f as typed times 10^decimals, whole; trailing zero coefficients dropped.
struct TypedPolynomial {
  Polynomial p;
  int decimals = 0;
};

inline TypedPolynomial typed_scaled(Coefficients f) {
  const double values[4] = {f.a0, f.a1, f.a2, f.a3};
  std::int64_t digits[4] = {};
  int exponents[4] = {};
  TypedPolynomial result;
  for (int i = 0; i < 4; ++i) {
    char text[64];
    const char* end =
        std::to_chars(text, text + sizeof text, values[i], std::chars_format::scientific).ptr;
    const std::string written(text, static_cast<std::size_t>(end - text));  // "-1.25e-03"
    const std::size_t e = written.find('e');
    std::string mantissa = written.substr(0, e);
    int exponent = std::atoi(written.c_str() + e + 1);
    const std::size_t point = mantissa.find('.');
    if (point != std::string::npos) {
      exponent -= static_cast<int>(mantissa.size() - point - 1);
      mantissa.erase(point, 1);
    }
    digits[i] = std::strtoll(mantissa.c_str(), nullptr, 10);
    exponents[i] = digits[i] == 0 ? 0 : exponent;
    if (-exponents[i] > result.decimals) result.decimals = -exponents[i];
  }
  for (int i = 0; i < 4; ++i) {
    result.p.push_back(DecimalInteger(digits[i]) * power_of_ten(exponents[i] + result.decimals));
  }
  while (!result.p.empty() && result.p.back().sign() == 0) result.p.pop_back();
  return result;
}

inline Polynomial derivative(const Polynomial& p) {
  Polynomial d;
  for (std::size_t i = 1; i < p.size(); ++i) {
    d.push_back(p[i] * DecimalInteger(static_cast<std::int64_t>(i)));
  }
  return d;
}

// The sign of p(x / 10^decimals).
inline int sign_at(const Polynomial& p, const DecimalInteger& x, int decimals) {
  DecimalInteger sum;
  DecimalInteger x_power(1);
  const int degree = static_cast<int>(p.size()) - 1;
  for (int i = 0; i <= degree; ++i) {
    sum = sum + p[static_cast<std::size_t>(i)] * x_power * power_of_ten((degree - i) * decimals);
    x_power = x_power * x;
  }
  return sum.sign();
}

// A point of the decimal grid: whole * 10^-decimals.
struct GridPoint {
  DecimalInteger whole;
  int decimals;
};

// (2 digits + offset) / 2 * 10^exponent with the sign, offset -1, 0 or 1.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in the order of the formula above
inline GridPoint grid_point(std::uint64_t digits, int offset, int exponent, bool negative) {
  DecimalInteger tenths(static_cast<std::int64_t>(2 * digits) + offset);
  tenths = tenths * DecimalInteger(5);  // halves in tenths
  if (negative) tenths = tenths.negated();
  if (exponent - 1 >= 0) return {tenths * power_of_ten(exponent - 1), 0};
  return {tenths, 1 - exponent};
}

// Whether p has its zero in the cell of the rounded digits: [low, high) for a zero above 0,
// (low, high] below it, and [0, half) or (-half, 0) for the digits 0.
inline bool zero_in_cell(const Polynomial& p, const RoundedDecimal& d) {
  const bool at_zero = d.digits == 0;
  const GridPoint low = d.negative ? grid_point(d.digits, 1, d.exponent, true)
                                   : grid_point(d.digits, at_zero ? 0 : -1, d.exponent, false);
  const GridPoint high = d.negative ? grid_point(d.digits, at_zero ? 0 : -1, d.exponent, true)
                                    : grid_point(d.digits, 1, d.exponent, false);
  const int at_low = sign_at(p, low.whole, low.decimals);
  const int at_high = sign_at(p, high.whole, high.decimals);
  if (d.negative) {
    if (at_zero && at_high == 0) return false;  // the zero is 0 itself: no minus sign
    return at_high == 0 || at_low * at_high < 0;
  }
  return at_low == 0 || at_low * at_high < 0;
}

// Data digits as the page writes them, "-1.732051" or "1.23457e200", as a rounded decimal.
inline RoundedDecimal rounded_of(const std::string& data) {
  RoundedDecimal d{false, 0, -6, false};
  std::string text = data;
  if (!text.empty() && text[0] == '-') {
    d.negative = true;
    text.erase(0, 1);
  }
  const std::size_t e = text.find('e');
  int power = 0;
  if (e != std::string::npos) {
    power = std::atoi(text.c_str() + e + 1);
    text.erase(e);
  }
  const std::size_t point = text.find('.');
  const int places = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  if (point != std::string::npos) text.erase(point, 1);
  d.digits = std::strtoull(text.c_str(), nullptr, 10);
  d.exponent = e == std::string::npos ? -places : power - places;
  return d;
}

}  // namespace kurve::test_support

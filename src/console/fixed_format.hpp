// Writing one number as the report prints it: six decimals, exact, halves away from zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace kurve {

// The longest text, that of -DBL_MAX: a sign, the 309 integer digits of the largest double,
// the point and six decimals.
inline constexpr std::size_t kMaxFixedLength =
    1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + 6;

struct FixedText {
  char chars[kMaxFixedLength];
  std::size_t size = 0;

  std::string_view view() const { return {chars, size}; }
};

// The report's rounding, the one rule for every number it prints and for what the page says
// the report printed: six decimals, halves away from zero.
inline constexpr int kFixedDecimals = 6;
inline constexpr std::uint64_t kFixedScale = 1000000;  // 10^kFixedDecimals

// A finite double's magnitude rounded by that rule: mantissa * 2^exponent + millionths / 10^6.
// Below 2^52 the exponent is 0 and the mantissa is the whole part; from 2^52 on a double is
// whole, and the mantissa and the exponent are its own.
//   0.0078125 -> 0, 0, 7813      -0.9999995 -> 1, 0, 0      2^60 -> 2^52, 8, 0
struct FixedParts {
  std::uint64_t mantissa;    // below 2^53
  int exponent;              // 0 to 971
  std::uint64_t millionths;  // below 10^6
};
FixedParts fixed_parts(double value);

// Writes value as "%f" does, with six decimals, but rounds the exact binary value half away
// from zero, and writes every zero without a minus sign:
//
//   0.0078125 -> "0.007813"      -0.0078125 -> "-0.007813"     -0.0 -> "0.000000"
//   -1e-7     -> "-0.000000"     9.9999996  -> "10.000000"
//   1e22      -> "10000000000000000000000.000000"
//
// Infinities and NaN are "inf", "-inf" and "nan".
FixedText format_fixed(double value);

}  // namespace kurve

// Writing one number as the report prints it: six decimals, exact, halves away from zero.
#pragma once

#include <cstddef>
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

// The double nearest a decimal, ties to even, worked out exactly: what a correctly rounding
// strtod gives for "DDDDeN". The page's program reads its numbers through it
// (src/dialogue/page_strtod.cpp), so that it carries no second reader of decimals, the C
// library's, beside the exact numbers it has anyway.
#pragma once

#include <cstdint>
#include <string_view>

namespace kurve {

// digits * 10^exponent rounded to the nearest double, of two as near the one with the even
// last bit; beyond the largest double an infinity, below half the smallest 0. digits are
// decimal digits only (perhaps none: 0).
//   "1", -1 -> 0.1;  "17976931348623159", 292 -> inf;  "247", -326 -> 0;  "25", -325 -> 5e-324
double nearest_double(std::string_view digits, std::int64_t exponent);

}  // namespace kurve

// The one policy for what the model solution writes exactly: every threshold of "short enough"
// in one place, each with what it keeps short.
#pragma once

namespace kurve {

// A form stands in the text where each part has at most 13 bits, about four digits: a
// textbook writes (2 + √7)/3 or 2/3, not (−261 + 2√14430)/372, whose digits tell a student
// more.
inline constexpr int kLongestShownFormBits = 13;
// A fraction put into a function as it is has parts of at most 12 bits: (123456/654321)³ in
// a line helps nobody.
inline constexpr int kLongestArgumentFormBits = 12;
// A working line's fractions: up to about 16 million in each part.
inline constexpr int kLongestWorkingFormBits = 24;
// A decimal put into a function as it is has at most 8 characters: f(0.015625), not
// f(0.0078125).
inline constexpr int kLongestArgumentCharacters = 8;
// A table's value stands with all its decimals where they are at most the sheet's or three:
// 0,125 and −3,375 in a Wertetabelle of two decimals, ≈ 0,20 for 0,203125.
inline constexpr int kTableDecimals = 3;

}  // namespace kurve

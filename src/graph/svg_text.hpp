// The text of one graph, built in place: the largest graph fits, whatever its numbers.
#pragma once

#include <cstddef>
#include <string_view>

namespace kurve {

// Room for the largest graph: a few thousand bytes of markup, and some twenty numbers that
// may each take the 317 characters of the largest double.
inline constexpr std::size_t kSvgCapacity = std::size_t{32} * 1024;

struct SvgText {
  char chars[kSvgCapacity];
  std::size_t size = 0;
  bool complete = true;  // false when a number was not finite or the room ran out

  std::string_view view() const { return {chars, size}; }
};

// Appends text; what does not fit is left out and the text marked incomplete.
void append(SvgText& svg, std::string_view text);

// Appends value as the report writes numbers ("%f": six decimals, exact); a value that is
// not finite marks the text incomplete, as an SVG must not hold "inf" or "nan".
void append_number(SvgText& svg, double value);

}  // namespace kurve

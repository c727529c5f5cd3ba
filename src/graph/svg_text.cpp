// Appending to a graph's text, numbers through the program's own exact writer.
#include "graph/svg_text.hpp"

#include <cmath>
#include <cstring>

#include "console/fixed_format.hpp"

namespace kurve {

void append(SvgText& svg, std::string_view text) {
  if (text.size() > kSvgCapacity - svg.size) {
    svg.complete = false;
    return;
  }
  std::memcpy(svg.chars + svg.size, text.data(), text.size());
  svg.size += text.size();
}

void append_number(SvgText& svg, double value) {
  if (!std::isfinite(value)) {
    svg.complete = false;
    return;
  }
  append(svg, format_fixed(value).view());
}

}  // namespace kurve

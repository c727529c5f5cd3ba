// How wide a text of the graph is, worked out before any browser lays it out, so that labels
// can be placed where nothing else is.
#pragma once

#include <string_view>

namespace kurve {

// The graph's font: Verdana, or DejaVu Sans (Verdana's metrics) where Verdana is missing.
inline constexpr std::string_view kGraphFont = "Verdana, 'DejaVu Sans', sans-serif";

// The width of utf8 set at font size `size`, in the same units: each character's advance in
// that font, a little wider than it is (3 in a hundred), so that an estimate never falls
// short of what a browser draws. Characters the graph never writes count as wide as "W".
//   "−1.5", 15, regular -> about 36.6
double text_width(std::string_view utf8, double size, bool bold);

}  // namespace kurve

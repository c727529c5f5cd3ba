// The curve as the SVG draws it: one <path class="curve"> of f's exact Bezier segments.
#pragma once

#include <string_view>

#include "graph/image_mapping.hpp"
#include "graph/marked_points.hpp"
#include "markup/markup.hpp"
#include "report/cubic.hpp"

namespace kurve {

// The path of curve_path, its segments ending at every marked point in the window so that it
// passes through each, clipped to the frame by the clip path of the id `clip`.
void draw_curve(Markup& out, const Mapping& map, Coefficients f, const MarkedPoints& marked,
                std::string_view clip);

}  // namespace kurve

// The marked points' marks: a circle each, carrying its point's data for the page.
#pragma once

#include <vector>

#include "graph/image_mapping.hpp"
#include "graph/label_placement.hpp"
#include "graph/marked_points.hpp"
#include "markup/markup.hpp"

namespace kurve {

// <g class="points">: a circle for each point in the window, the zeros and Sy first and the
// report's points (and a saddle point) over them where they meet, in the report's order. The
// report's are filled (circle.point), the zeros (circle.zero) and Sy (circle.intercept)
// rings; each carries data-name and data-x and data-y, its exact digits (the report's where
// f is not finite):
//   <circle class="point" data-name="T1" data-x="1.000000" data-y="-2.000000" .../>
void draw_marks(Markup& out, const Mapping& map, const MarkedPoints& marked);

// The box of each mark in the window, a unit wider than its circle: what the names and the
// paper's numbers keep clear of.
std::vector<Box> mark_boxes(const Mapping& map, const MarkedPoints& marked);

}  // namespace kurve

// The marked points' names, each beside its point where nothing else is; points whose marks
// touch share one name.
#pragma once

#include <vector>

#include "graph/image_mapping.hpp"
#include "graph/label_placement.hpp"
#include "graph/marked_points.hpp"
#include "markup/markup.hpp"
#include "report/cubic.hpp"

namespace kurve {

// <g class="point-names" font-weight="bold">: the names, the report's points' first, each a
// text.point-name next to its point where it touches neither the curve, the axes, the frame,
// another name nor a box of `taken` (the marks', squared paper's numbers); T tried below
// first, H above, W away from the curve, zeros below the axis, Sy beside it. Points whose
// marks touch share one name that names them all in the report's order, "W = N₂ = Sᵧ" where
// they are one point, "N₂, W" where they only lie close, on one line or, where that finds
// no room nearer the point, two or three; data-for lists their data names ("W N2 Sy"). The
// report's T1 and H2 are named T and H, as a textbook names them. A name that finds no room
// is left out.
void draw_names(Markup& out, const Mapping& map, const MarkedPoints& marked, Coefficients f,
                std::vector<Box> taken);

}  // namespace kurve

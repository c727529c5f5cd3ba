// Squared paper's grid, ticks, numbers and axes: a line every square, and the numbers along
// the axes, each with a white halo over the grid and the curve.
#pragma once

#include <vector>

#include "graph/image_mapping.hpp"
#include "graph/label_placement.hpp"
#include "graph/paper_scale.hpp"
#include "markup/markup.hpp"

namespace kurve {

// The grid line by line, every square; a tick and a number on every `every`-th line of each
// axis, along the axis (along the frame where the axis is not in the picture), 0 once at the
// origin where both axes meet; then the axes. The numbers' boxes go to `taken`, which the
// names keep clear of.
void draw_paper_axes(Markup& out, const Mapping& map, const SquaredPaper& paper,
                     std::vector<Box>& taken);

}  // namespace kurve

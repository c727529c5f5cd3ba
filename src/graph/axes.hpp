// The axes: whether each is in the window, where the ticks stand, and the axes drawn with
// their arrows and letters.
#pragma once

#include "graph/image_mapping.hpp"
#include "graph/plot_window.hpp"
#include "markup/markup.hpp"
#include "report/cubic.hpp"

namespace kurve {

// The line y = 0, the x-axis, or x = 0, the y-axis.
enum class Axis {
  X,
  Y,
};

// Whether the axis is in the window: 0 within the other coordinate's range, its ends
// included, so that an axis along the frame's edge is drawn; -0.0 is 0. Every part of the
// graph asks this, and only this.
//   x from 0 to 2.5      -> the y-axis is in, along the frame's left edge
//   y from -4 to -0.0    -> the x-axis is in, along its top edge
//   x from 0.5 to 3      -> no y-axis
bool axis_in_window(const PlotWindow& window, Axis axis);

// Where the ticks stand, and squared paper's numbers beside them, in the image's units: the
// x ticks at y, on the x-axis where it is in the window and on the frame's bottom edge where
// not; the y ticks at x, on the y-axis or the frame's left edge.
Point tick_origin(const Mapping& map);

// <g class="axes">: path.x-axis and path.y-axis with their arrows where they are in the
// window, then each one's italic letter at its arrow.
void draw_axes(Markup& out, const Mapping& map);

}  // namespace kurve

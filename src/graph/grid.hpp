// The grid, alike on the screen and on squared paper: a line across the frame at every step
// of each axis, and the ticks on the axes.
#pragma once

#include <cstdint>
#include <string_view>

#include "graph/image_mapping.hpp"
#include "graph/ticks.hpp"
#include "markup/markup.hpp"

namespace kurve {

// The lines of one axis: their indices i, each at i * step, and on every how many a tick
// stands.
struct GridLines {
  TickRange lines;
  double step;
  std::int64_t every = 1;
};

// How the grid's lines are drawn: their ink, and their width where it is not the default.
struct GridInk {
  std::string_view stroke;
  std::string_view width;  // none where empty
};

// <g class="grid">: a vertical line at each x line, a horizontal one at each y line.
void draw_grid(Markup& out, const Mapping& map, const GridLines& xs, const GridLines& ys,
               const GridInk& ink);

// <g class="ticks">: at every `every`-th line of each axis a tick across the axis it belongs
// on, at tick_origin: the x ticks on the x-axis or the frame's bottom, the y ticks on the
// y-axis or the frame's left edge.
void draw_ticks(Markup& out, const Mapping& map, const GridLines& xs, const GridLines& ys);

}  // namespace kurve

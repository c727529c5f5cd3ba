// Squared paper's grid, ticks, numbers and axes: a line every square, and the numbers along
// the axes, each with a white halo over the grid and the curve.
#pragma once

#include <string_view>
#include <vector>

#include "graph/image_mapping.hpp"
#include "graph/label_placement.hpp"
#include "graph/paper_scale.hpp"
#include "graph/ticks.hpp"
#include "markup/markup.hpp"

namespace kurve {

// A number at one of its places: its text anchored at (x, y), and its box as a browser
// measures the text (the font's ascent, 0.95 em, over the baseline, its descent under it),
// which the curve, the marks and the names must leave free.
struct NumberPlace {
  double x;
  double y;
  std::string_view anchor;
  Box box;
};

// A number of squared paper on every `every`-th line of each axis, along the axis (along the
// frame where the axis is not in the picture), 0 once at the origin where both axes meet:
// its places, its own first, then a little farther from its axis, then across it (only where
// the axis is in the picture: else the numbers stand outside the frame, where the curve is
// not drawn); the 0 in any corner of the origin. `at` is the place it stands at, -1 for none.
struct PaperNumber {
  std::string_view axis;
  TickLabel label;
  NumberPlace places[4];
  int count = 4;
  int at = 0;
};

// The numbers, each at its own place.
std::vector<PaperNumber> paper_numbers(const Mapping& map, const SquaredPaper& paper);

// A number stays at its own place where the curve (its samples) and the boxes `clear` (the
// marks') leave its text free; the others go (at -1).
void uncover_numbers(std::vector<PaperNumber>& numbers, const Mapping& map,
                     const std::vector<Point>& curve, const std::vector<Box>& clear);

// Each number gone from its place, or under a box of `clear` there (the marks', the names'),
// at the first of its other places that the curve and those boxes leave free, clear of every
// number; else left out, as a textbook's drawing does.
void move_numbers(std::vector<PaperNumber>& numbers, const Mapping& map,
                  const std::vector<Point>& curve, const std::vector<Box>& clear);

// The grid line by line, every square; the ticks and the numbers; then the axes. A number
// that stands elsewhere or nowhere is written at its own place all the same, not displayed,
// so that a drawing of the axes alone (the worksheet's) shows every number there:
//   <text class="covered" display="none" data-axis="x" …>−2</text>
//   <text class="moved" data-axis="x" …>−2</text>
void draw_paper_axes(Markup& out, const Mapping& map, const SquaredPaper& paper,
                     const std::vector<PaperNumber>& numbers);

}  // namespace kurve

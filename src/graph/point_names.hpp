// The marked points' names, each beside its point where nothing else is; points that are one
// point share one name.
#pragma once

#include <cstddef>
#include <vector>

#include "graph/image_mapping.hpp"
#include "graph/label_placement.hpp"
#include "graph/marked_points.hpp"
#include "markup/markup.hpp"
#include "report/cubic.hpp"

namespace kurve {

// The points that are one point exactly, named once: in the order of the list, each as the
// discussion names it (its letter, and what is lowered after it).
using SharedName = std::vector<const MarkedPoint*>;

// A name placed: its box, its points, and how many of them a line holds.
struct PlacedName {
  Box box;
  SharedName points;
  std::size_t per_line;
};

// What the names keep clear of, besides the axes, the frame and each other: the curve (its
// samples), the boxes `taken` (the marks'), and the boxes `yielding` (squared paper's
// numbers), which give way where a name finds no room clear of them too.
struct KeptClear {
  const std::vector<Point>& curve;
  const std::vector<Box>& taken;
  const std::vector<Box>& yielding;
};

// The names, the report's points' first, each next to its point where it touches nothing it
// keeps clear of and is no nearer to another point than to its own (where marks crowd and
// no such place is free, the first place clear of the rest); T tried below first, H above,
// W away from the curve, zeros below the axis, Sy beside it. Points that are one point
// exactly (MarkedPoint::same_as) share one name that names them all in the list's order,
// "W = N₂ = Sᵧ", "S = W = N" for a saddle point on the x-axis, on one line or, where that
// finds no room nearer the point, two or three; points only close have names of their own.
// The report's T1 and H2 are named T and H, the only zero N, as the discussion names them.
// A name that finds no room is left out.
std::vector<PlacedName> place_names(const Mapping& map, const MarkedPoints& marked, Coefficients f,
                                    const KeptClear& clear);

// <g class="point-names" font-weight="bold">: each name a text.point-name in its box, its
// indices lowered; data-for lists its points' data names ("W N2 Sy").
void draw_names(Markup& out, const std::vector<PlacedName>& names);

}  // namespace kurve

// Where a point's name goes: next to its point, where the curve, the other points, the names
// already placed and the frame are not. All in the image's units.
#pragma once

#include <optional>
#include <vector>

#include "graph/image_mapping.hpp"
#include "report/cubic.hpp"

namespace kurve {

struct Box {
  double left;
  double top;
  double right;
  double bottom;
};

bool overlaps(const Box& a, const Box& b);

// The curve of f as many short lines in the image's units, for keeping names and numbers off
// it; far above or below the frame only as far as needed.
std::vector<Point> curve_samples(const Mapping& map, Coefficients f);

// Whether the curve, a line through its samples, passes through the box.
bool crosses_curve(const std::vector<Point>& curve, const Box& box);

struct Size {
  double width;
  double height;
};

// Where a name may not go.
struct Obstacles {
  std::vector<Point> curve;  // the curve as a line through many of its points
  std::vector<Box> boxes;    // the points' marks and the names placed so far
  Box frame;                 // names stay inside it, clear of its edges
  std::vector<Box> lines;    // the axes, thin boxes
  // The other points, whose names these are not: a name stands no nearer to one of them
  // than to its own point, so that it cannot be read as theirs.
  std::vector<Point> others;
};

// Where around a point its name goes: tried in an order that starts with the side a kind
// prefers.
enum class Side {
  Below,  // a minimum's, a zero's: first tried below
  Above,  // a maximum's
  Left,   // Sy's, beside the y-axis
  Right,
  AboveLeft,  // where the curve rises through a point, above-left and below-right are free
  BelowRight,
  AboveRight,  // where it falls, above-right and below-left
  BelowLeft,
};

// The box of a name of the given size next to the point `at`, whose mark has the given
// radius: the first of the places around it, in the order `first` prefers, then farther
// off, that is clear of every obstacle. Nothing when none is.
std::optional<Box> place_name(Point at, double radius, Size size, Side first,
                              const Obstacles& obstacles);

// The same for a name that may be set in several shapes (on one line, on two): at each
// distance every shape is tried, in order, before the next distance. The box and the index
// of its shape.
struct Placed {
  Box box;
  std::size_t shape;
};
std::optional<Placed> place_name(Point at, double radius, const std::vector<Size>& shapes,
                                 Side first, const Obstacles& obstacles);

}  // namespace kurve

// The part of the plane a teacher would draw: the report's points at a readable size, and
// the zeros and Sy with them unless one lies so far off that the points would shrink.
#pragma once

#include <array>
#include <optional>

#include "graph/marked_points.hpp"
#include "graph/ticks.hpp"
#include "report/cubic.hpp"

namespace kurve {

// The plotted ranges of x and y (x_min < x_max, y_min < y_max), the steps between their
// ticks, and which marked points lie outside them.
struct PlotWindow {
  double x_min;
  double x_max;
  double y_min;
  double y_max;
  TickStep x_step;
  TickStep y_step;
  // The indices of the y ticks, 4 to 8 of them, as the window was fitted to them; read back
  // from y_min and y_max, an index of 10^12 can come out one off.
  TickRange y_ticks{1, 0};
  std::array<bool, kMostMarkedPoints> left_out{};  // by the index of marked
  bool x_in_unit = false;  // the x labels count in a unit of 10^k (axis_labels' in_unit)
  // The rounds its searches took, all told: leaving points out, larger x steps, and for each
  // of those the y range's widening to four ticks. Each search is bounded by construction;
  // this lets a test count the work.
  int rounds = 0;
};

// The x range holds the report's points; where they lie closer together than two units (or
// half their distance from 0) it is widened to that, so that a nearly flat turn is drawn at
// a readable size rather than magnified a millionfold. The zeros and Sy are held as well,
// unless holding one would make the points' part less than a quarter of the whole: the
// farthest is then left out, in turn. Every point held lies at least one tick step inside;
// the step is one whose labels fit side by side under the frame. Where a larger step would
// make the points' part less than a quarter, the labels count in a unit instead.
//   x^3 - 10^9 x -> x from -51623 to 51623, labels in units of 10^4
// The y range holds the held points and the curve over the x range, but the curve beyond
// the points by at most half their height again, so its far ends do not squash them.
// Nothing when no readable picture exists: a coefficient that is not finite, or ranges or
// values that a double cannot hold.
//   x^3 - 3x     -> x from -2.7 to 2.7 (the zeros at +-1.73 held), y from -4.96 to 4.96
//   x^3 - 3x + 1000 -> x from -1.5 to 1.5: the zero at -10.4 is left out
std::optional<PlotWindow> choose_window(Coefficients f, const MarkedPoints& marked);

}  // namespace kurve

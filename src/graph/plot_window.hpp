// The part of the plane a teacher would draw: every marked point with room around it.
#pragma once

#include <optional>

#include "analysis/cubic.hpp"
#include "graph/marked_points.hpp"

namespace kurve {

// The plotted ranges of x and y; x_min < x_max and y_min < y_max.
struct PlotWindow {
  double x_min;
  double x_max;
  double y_min;
  double y_max;
};

// The x range holds every marked point, with half their spread again on either side; one
// point, or none, gets two units on either side (more far from 0), and an axis that is
// near is drawn in as well. The y range holds the curve over that x range (its values at
// the ends and at the marked points) with a tenth to spare. Nothing when no readable
// picture exists: a coefficient or a point that is not finite, or ranges that a double
// cannot hold.
//   x^3 - 3x  (T1 at 1, H2 at -1, W at 0)  -> x from -2 to 2, y from -2.4 to 2.4
//   4 - x^2   (H at 0)                     -> x from -2 to 2, y from -0.4 to 4.4
std::optional<PlotWindow> choose_window(Coefficients f, const MarkedPoints& marked);

}  // namespace kurve

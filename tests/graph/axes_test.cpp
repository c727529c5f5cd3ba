// Whether an axis is in the window: the one test every part of the graph asks, the ends of the
// window's ranges included and -0.0 taken as the 0 it is.
#include "graph/axes.hpp"

#include <gtest/gtest.h>

namespace kurve {
namespace {

struct AxisCase {
  const char* catches;
  double x_min;
  double x_max;
  double y_min;
  double y_max;
  bool x_axis;  // y = 0 is in the window
  bool y_axis;  // x = 0 is in the window
};

constexpr AxisCase kAxes[] = {
    {"an axis through the middle of the window missed", -2, 2, -5, 5, true, true},
    {"the y-axis along the frame's left edge (x from 0) lost to a strict comparison", 0, 2.5, -1, 1,
     true, true},
    {"the x-axis along the frame's top edge (y up to 0) lost to a strict comparison", -1, 1, -4, 0,
     true, true},
    {"a y-axis for a window right of 0, or the axes swapped", 0.5, 3, -1, 1, true, false},
    {"an x-axis for a window below 0, or the axes swapped", -1, 1, -9, -2, false, true},
    {"-0.0 at the high end taken for a negative number (its sign bit)", -3, -1, -2, -0.0, true,
     false},
    {"the nearest doubles to 0 taken for 0", 0x1p-1074, 1, -1, -0x1p-1074, false, false},
};

TEST(AxisInWindow, HoldsZeroWithinTheRangeEndsIncluded) {
  for (const AxisCase& c : kAxes) {
    SCOPED_TRACE(c.catches);
    PlotWindow window{};
    window.x_min = c.x_min;
    window.x_max = c.x_max;
    window.y_min = c.y_min;
    window.y_max = c.y_max;
    EXPECT_EQ(axis_in_window(window, Axis::X), c.x_axis);
    EXPECT_EQ(axis_in_window(window, Axis::Y), c.y_axis);
  }
}

}  // namespace
}  // namespace kurve

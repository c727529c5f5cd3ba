#include "graph/plot_window.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace kurve {
namespace {

std::optional<PlotWindow> window_of(Coefficients f) {
  return choose_window(f, marked_points(analyse(f)));
}

struct WindowCase {
  const char* catches;
  Coefficients f;
  PlotWindow expected;
};

// Worked out by hand from the rules: the points' spread, half of it again on either side;
// one point or none: two units on either side; a tenth to spare in y; an axis nearby
// drawn in. The window is no printed result: near enough is equal here.
const WindowCase kCases[] = {
    {"the worked example", {0, -3, 0, 1}, {-2, 2, -2.4, 2.4}},
    {"a single point given no room", {4, 0, -1, 0}, {-2, 2, -0.4, 4.4}},
    {"a line without points", {5, 2, 0, 0}, {-2, 2, 0, 9.8}},
    {"a constant's empty y range", {0, 0, 0, 0}, {-2, 2, -1, 1}},
    {"the axes left out though near", {-2, -6, 1, 0}, {0, 5, -11.9, 0}},
    {"a constant far from 0 without room", {100, 0, 0, 0}, {-2, 2, 0, 150}},
};

TEST(PlotWindow, ShowsEveryMarkedPointWithRoomAround) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catches);
    const std::optional<PlotWindow> w = window_of(c.f);
    ASSERT_TRUE(w.has_value());
    EXPECT_DOUBLE_EQ(w->x_min, c.expected.x_min);
    EXPECT_DOUBLE_EQ(w->x_max, c.expected.x_max);
    EXPECT_DOUBLE_EQ(w->y_min, c.expected.y_min);
    EXPECT_DOUBLE_EQ(w->y_max, c.expected.y_max);
  }
}

TEST(PlotWindow, HoldsPointsFarApartAndCloseTogether) {
  // Far from 0 and close together: the points, not the origin, decide the range.
  const std::optional<PlotWindow> close = window_of({0, -3e-6, 0, 1});
  ASSERT_TRUE(close.has_value());
  EXPECT_NEAR(close->x_max, 2e-3, 1e-15);
  const std::optional<PlotWindow> far = window_of({0, -3e6, 0, 1});
  ASSERT_TRUE(far.has_value());
  EXPECT_NEAR(far->x_min, -2000, 1e-9);
}

TEST(PlotWindow, RefusesWhatNoPictureCanShow) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* catches;
    Coefficients f;
  } cases[] = {
      {"an infinite coefficient", {kInf, 0, 0, 1}},
      {"a not-a-number coefficient", {0, std::numeric_limits<double>::quiet_NaN(), 0, 1}},
      {"values at the window's ends beyond a double", {0, 0, 0, 1e308}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_FALSE(window_of(c.f).has_value());
  }
}

}  // namespace
}  // namespace kurve

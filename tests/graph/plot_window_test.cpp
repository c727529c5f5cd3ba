#include "graph/plot_window.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kurve {
namespace {

std::optional<PlotWindow> window_of(Coefficients f, MarkTexts& digits, MarkedPoints& marked) {
  const Analysis analysis = analyse(f);
  marked = marked_points(analysis, examine(analysis), digits);
  return choose_window(f, marked);
}

// The names of the marked points left out of the window.
std::string left_out(const PlotWindow& w, const MarkedPoints& marked) {
  std::string names;
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (w.left_out[i]) names += (names.empty() ? "" : " ") + std::string(marked.points[i].name);
  }
  return names;
}

struct WindowCase {
  const char* catches;
  Coefficients f;
  double x_min;
  double x_max;
  double y_min;
  double y_max;
  const char* left_out;
};

// Worked out by hand from the rules: the report's points, at least two units wide (or half
// their distance from 0); the zeros and Sy unless the points' part would be less than a
// quarter; one tick step beyond each; the held points' heights at least two units apart,
// the curve at most half their height beyond them, a twelfth-ish (0.12) to spare. The window is
// no printed result: near enough is equal here.
const WindowCase kCases[] = {
    {"the worked example's zeros left out", {0, -3, 0, 1}, -2.732051, 2.732051, -4.96, 4.96, ""},
    {"a parabola's zeros on the corners", {4, 0, -1, 0}, -3, 3, -2.72, 4.72, ""},
    {"both zeros of -0.5x^2 + 2x + 6", {6, 2, -0.5, 0}, -4, 8, -5.44, 9.44, ""},
    {"a zero far away kept", {1000, -3, 0, 1}, -1.5, 1.5, 997.52, 1002.48, "N1"},
    {"two extrema 0.002 apart zoomed in",
     {0, 1, -1, 0.333333},
     -0.5,
     2.500001,
     -1.108333,
     1.733330,
     ""},
    {"a curve far below 0 squashed to the axis", {-100, 0, -1, 0}, -1.5, 1.5, -102.36, -98.64, ""},
    {"a line's zero and Sy", {5, 2, 0, 0}, -3, 0.5, -1.84, 6.84, ""},
};

TEST(PlotWindow, ShowsThePointsAtAReadableSizeWithTheZerosAndSy) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catches);
    MarkTexts digits;
    MarkedPoints marked;
    const std::optional<PlotWindow> w = window_of(c.f, digits, marked);
    ASSERT_TRUE(w.has_value());
    EXPECT_NEAR(w->x_min, c.x_min, 1e-5);
    EXPECT_NEAR(w->x_max, c.x_max, 1e-5);
    EXPECT_NEAR(w->y_min, c.y_min, 1e-5);
    EXPECT_NEAR(w->y_max, c.y_max, 1e-5);
    EXPECT_EQ(left_out(*w, marked), c.left_out);
  }
}

TEST(PlotWindow, RefusesWhatNoPictureCanShow) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* catches;
    Coefficients f;
  } cases[] = {
      {"an infinite coefficient", {kInf, 0, 0, 1}},
      {"a not-a-number coefficient", {0, std::numeric_limits<double>::quiet_NaN(), 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    MarkTexts digits;
    MarkedPoints marked;
    EXPECT_FALSE(window_of(c.f, digits, marked).has_value());
  }
}

}  // namespace
}  // namespace kurve

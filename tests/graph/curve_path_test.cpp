#include "graph/curve_path.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graph/bezier.hpp"
#include "support/bits.hpp"

namespace kurve {
namespace {

using kurve::test_support::bits;

// A frame 348 wide and 240 high at (30, 26): the band reaches from y = -214 to y = 506.
constexpr double kLeft = 30;
constexpr double kTop = 26;
constexpr double kWidth = 348;
constexpr double kHeight = 240;
constexpr double kTopEdge = kTop - kHeight;
constexpr double kBottomEdge = kTop + 2 * kHeight;

// The window's ends.
struct Corners {
  double x_min;
  double x_max;
  double y_min;
  double y_max;
};

Mapping mapping(Corners corners) {
  PlotWindow window{};
  window.x_min = corners.x_min;
  window.x_max = corners.x_max;
  window.y_min = corners.y_min;
  window.y_max = corners.y_max;
  return {window, kLeft, kTop, kWidth, kHeight};
}

// "C" for each exact segment, "L" for each line: "LCL".
std::string kinds(const CurvePath& path) {
  std::string text;
  for (const CurveStep& step : path.steps) text += step.straight ? "L" : "C";
  return text;
}

struct PathCase {
  const char* catches;
  Coefficients f;
  Corners window;
  std::vector<double> ends;
  const char* kinds;
};

// Worked out by hand: where f runs more than a frame's height beyond the frame, and where it
// turns.
const PathCase kCases[] = {
    {"a cut where the curve stays near the frame (x^3 - 3x as the page draws it)",
     {0, -3, 0, 1},
     {-2.7, 2.7, -4.96, 4.96},
     {-1.7320508075688772, -1, 0, 1, 1.7320508075688772},
     "CCCCCC"},
    // Up from below through the band to above it before -1, down into it after -1, to 0;
    // below it before 1, up through it and above it after 1.
    {"a turn beyond the band between two ends, not split where f' changes sign",
     {0, -3, 0, 1},
     {-2, 2, -0.5, 0.5},
     {},
     "LCLCCLCL"},
    {"10^300 x^3 - 3x: from below to above at x of 10^-100, through W and both turns",
     {0, -3, 0, 1e300},
     {-1.5, 1.5, -2.48, 2.48},
     {-1e-150, 0, 1e-150},
     "LCCCCL"},
    {"a line through the whole band at one double, drawn straight up at its x",
     {-1e300, 1e300, 0, 0},
     {0, 2, -1, 1},
     {1},
     "LLLL"},
    {"a curve above the band everywhere: one line along the top edge",
     {1000, 0, 0, 0},
     {-1, 1, -1, 1},
     {},
     "L"},
    {"a curve below the band everywhere: one line along the bottom edge",
     {-1000, 0, 0, 0},
     {-1, 1, -1, 1},
     {},
     "L"},
};

TEST(CurvePath, CutsTheCurveWhereItLeavesTheBandAroundTheFrame) {
  for (const PathCase& c : kCases) {
    SCOPED_TRACE(c.catches);
    const Mapping map = mapping(c.window);
    const CurvePath path = curve_path(c.f, map, c.ends);
    EXPECT_EQ(kinds(path), c.kinds);
    // Within the frame's width, and within two frame heights of it: the band, and what an
    // exact segment's control points reach beyond it.
    Point pen = path.start;
    const auto near = [&](Point p) {
      EXPECT_GE(p.x, kLeft);
      EXPECT_LE(p.x, kLeft + kWidth);
      EXPECT_GE(p.y, kTop - 2 * kHeight);
      EXPECT_LE(p.y, kTop + 3 * kHeight);
    };
    near(pen);
    for (const CurveStep& step : path.steps) {
      near(step.end);
      if (step.straight) {
        // Along an edge (from where an exact segment ends a double away from it), or straight
        // up or down where f crosses the band within a double.
        const bool along = (step.end.y == kTopEdge || step.end.y == kBottomEdge) &&
                           std::fabs(pen.y - step.end.y) < 1e-3;
        EXPECT_TRUE(along || std::fabs(pen.x - step.end.x) < 1e-9)
            << pen.x << " " << pen.y << " to " << step.end.x << " " << step.end.y;
      } else {
        near(step.control1);
        near(step.control2);
      }
      pen = step.end;
    }
    EXPECT_EQ(bits(pen.x), bits(kLeft + kWidth));
  }
}

TEST(CurvePath, NearTheFrameItIsTheExactSegmentsToTheBit) {
  const Coefficients f{0, -3, 0, 1};
  const Mapping map = mapping({-2.7, 2.7, -4.96, 4.96});
  const std::vector<double> ends{-1.7320508075688772, -1, 0, 1, 1.7320508075688772};
  const CurvePath path = curve_path(f, map, ends);
  ASSERT_EQ(path.steps.size(), ends.size() + 1);
  double from = -2.7;
  for (std::size_t i = 0; i < path.steps.size(); ++i) {
    const double to = i < ends.size() ? ends[i] : 2.7;
    const BezierSegment s = cubic_as_bezier(f, from, to);
    const CurveStep& step = path.steps[i];
    EXPECT_EQ(bits(step.control1.x), bits(map.x(s.control1.x)));
    EXPECT_EQ(bits(step.control1.y), bits(map.y(s.control1.y)));
    EXPECT_EQ(bits(step.control2.y), bits(map.y(s.control2.y)));
    EXPECT_EQ(bits(step.end.y), bits(map.y(s.end.y)));
    from = to;
  }
  EXPECT_EQ(bits(path.start.y), bits(map.y(evaluate_cubic(f, -2.7))));
}

// Where an exact segment meets a line along an edge, it ends on that edge: the crossing is
// found to the last double, not stopped early.
TEST(CurvePath, ExactSegmentsMeetTheEdgesWhereTheCurveCrossesThem) {
  const CurvePath path = curve_path({0, -3, 0, 1}, mapping({-2, 2, -0.5, 0.5}), {});
  Point pen = path.start;
  int crossings = 0;
  for (std::size_t i = 0; i < path.steps.size(); ++i) {
    const CurveStep& step = path.steps[i];
    if (!step.straight) {
      for (const Point p : {pen, step.end}) {
        const double to_edge = std::fmin(std::fabs(p.y - kTopEdge), std::fabs(p.y - kBottomEdge));
        const bool at_an_end = std::fabs(p.x - (kLeft + kWidth / 2)) < 1e-9;  // x = 0
        if (!at_an_end) {
          EXPECT_LT(to_edge, 1e-6) << "step " << i;
          ++crossings;
        }
      }
    }
    pen = step.end;
  }
  EXPECT_EQ(crossings, 6);
}

}  // namespace
}  // namespace kurve

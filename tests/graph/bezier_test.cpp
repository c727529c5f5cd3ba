/*
 * Checks that one Bezier segment traces a cubic over an interval exactly, not approximately.
 * Control points are compared with hand-worked values, inner points with evaluate_cubic, and the
 * far end bit for bit.
 */
#include "graph/bezier.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/bits.hpp"

namespace kurve {
namespace {

using kurve::test_support::bits;

// Weighs the four points by the cubic Bernstein polynomials, which sum to 1: t = 0 gives start, t
// = 1 gives end.
Point at(const BezierSegment& s, double t) {
  const double u = 1 - t;
  const double a = u * u * u;
  const double b = 3 * u * u * t;
  const double c = 3 * u * t * t;
  const double d = t * t * t;
  return {a * s.start.x + b * s.control1.x + c * s.control2.x + d * s.end.x,
          a * s.start.y + b * s.control1.y + c * s.control2.y + d * s.end.y};
}

TEST(CubicAsBezier, ControlPointsOfAWorkedExample) {
  // x^3 over [0, 3]: f' = 0 at 0 and 27 at 3, a third of the interval is 1.
  const BezierSegment s = cubic_as_bezier({0, 0, 0, 1}, 0.0, 3.0);
  EXPECT_EQ(s.control1.x, 1.0);
  EXPECT_EQ(s.control1.y, 0.0);
  EXPECT_EQ(s.control2.x, 2.0);
  // The far end's height less its slope times a third of the interval: 27 - 27 * 1 = 0.
  EXPECT_EQ(s.control2.y, 0.0);
  EXPECT_EQ(s.end.y, 27.0);
}

TEST(CubicAsBezier, IsTheCubicAtEveryPointOfTheSegment) {
  const struct {
    const char* catches;
    Coefficients f;
    double u;
    double v;
  } cases[] = {
      {"x not linear along the segment", {0, -3, 0, 1}, -2.0, 1.0},
      {"the tangent's sign at the far end", {1.5, -2.25, 0.75, 0.125}, -5.0, 1.5},
      {"a parabola's control points", {4, 0, -1, 0}, -2.0, 2.0},
      {"a falling interval", {0, 3, 0, -1}, 2.0, -2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const BezierSegment s = cubic_as_bezier(c.f, c.u, c.v);
    for (const double t : {0.125, 0.25, 0.5, 0.75, 0.9}) {
      const Point p = at(s, t);
      // Control points at thirds make x linear in t, also when v < u: from 2 to -2, t = 0.25 gives
      // 1.
      const double x = c.u + t * (c.v - c.u);
      EXPECT_NEAR(p.x, x, 1e-12);
      EXPECT_NEAR(p.y, evaluate_cubic(c.f, x), 1e-12);
    }
  }
}

TEST(CubicAsBezier, EndsAreTheReportsValuesToTheBit) {
  const Coefficients f{0, 0.27, 0.9, 1};
  const double x = -0.3;
  const BezierSegment s = cubic_as_bezier(f, -2.3, x);
  // A tolerance would hide an end that is off in its last bit.
  EXPECT_EQ(bits(s.end.y), bits(evaluate_cubic(f, x)));
  EXPECT_EQ(bits(s.end.x), bits(x));
}

}  // namespace
}  // namespace kurve

// The graph of a cubic over an interval as the one cubic Bezier segment that it is.
#pragma once

#include "report/cubic.hpp"

namespace kurve {

// A cubic Bezier segment: from start to end, pulled towards the two control points.
struct BezierSegment {
  Point start;
  Point control1;
  Point control2;
  Point end;
};

// f over [u, v] exactly: the control points lie at the thirds of the interval, on the
// tangents at its ends, so x runs linearly along the segment and y is f(x) for every x.
// The ends are (u, f(u)) and (v, f(v)) with f evaluated as the report evaluates it, so a
// point of the report at u or v is the segment's end to the last bit.
//   x^3 over [0, 3]  -> (0 | 0), (1 | 0), (2 | 0), (3 | 27)
BezierSegment cubic_as_bezier(Coefficients f, double u, double v);

}  // namespace kurve

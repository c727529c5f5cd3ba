// The curve's path in the image's units, cut to a band around the frame: a browser refuses a
// path with a number beyond a float (the curve would vanish), and the clip path cannot help a
// path that is not read.
#pragma once

#include <vector>

#include "graph/image_mapping.hpp"
#include "report/cubic.hpp"

namespace kurve {

// One step of the path from where the one before it ended.
struct CurveStep {
  bool straight;   // a line to end; otherwise a cubic Bezier segment
  Point control1;  // of a Bezier segment
  Point control2;  // of a Bezier segment
  Point end;
};

// The path: from start, step by step, in the image's units.
struct CurvePath {
  Point start;
  std::vector<CurveStep> steps;
};

// f from the window's left end to its right, one exact Bezier segment between each two
// neighbours of ends (in the window, increasing) wherever the curve stays within a frame's
// height of the frame. Where it runs beyond that band, a line along the band's edge stands
// in for it, outside the frame and so clipped away; the exact segments are cut where the
// curve crosses the edge, found by halving to the last double, so the path is continuous
// and every number in it lies within a few frame heights of the frame.
//   x^3 - 3x, window x -2.7 .. 2.7, y -4.96 .. 4.96: the curve never leaves the band,
//     six Bezier segments split at the ends -1.73, -1, 0, 1, 1.73
//   10^300 x^3 - 3x, window x -1.5 .. 1.5: a line along the band's lower edge to x ~ -10^-100,
//     up through the frame, and along the upper edge to x = 1.5
CurvePath curve_path(Coefficients f, const Mapping& map, const std::vector<double>& ends);

}  // namespace kurve

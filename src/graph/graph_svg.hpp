// The graph of f as an SVG image: axes, ticks, the curve and the report's points.
#pragma once

#include "analysis/analysis.hpp"
#include "graph/svg_text.hpp"

namespace kurve {

// Writes, into svg (emptied first), one <svg id="graph" role="img"> element: a title and a
// description in German for screen readers, axes with arrows named x and y, ticks labelled
// with their numbers, the curve as a <path class="curve"> of a few cubic Bezier segments
// that are f exactly (split at the marked points, so it passes through each of them), and
// every point the report names as a <circle class="point" data-name="T1" data-x="1.000000"
// data-y="-2.000000">, its data the digits the report prints. Curve and points share one
// user space; no transform. Every number is written by the program's own exact writer, so
// the same coefficients give the same bytes on every machine.
//
// Where no readable picture exists (a coefficient or point that is not finite, ranges
// beyond a double) the image holds a short German note instead, and never "inf" or "nan".
void write_graph(SvgText& svg, const Analysis& analysis);

}  // namespace kurve

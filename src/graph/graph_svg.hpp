// The graph of f as an SVG image, as a teacher draws it for a worksheet.
#pragma once

#include <optional>
#include <string>

#include "facts/examination.hpp"
#include "report/analysis.hpp"
#include "solution/value_table.hpp"

namespace kurve {

// One <svg id="graph" role="img"> element: a German title and description for screen
// readers, a light grid like squared paper, the axes only where they are (path.x-axis where
// y = 0 is in the picture, path.y-axis where x = 0 is), 4 to 8 labelled ticks per axis that
// never run into the frame, the axes or each other, the curve as a <path class="curve"> of
// cubic Bezier segments that are f exactly, split at every marked point so that it passes
// through each of them, and the marked points: the report's as <circle class="point"
// data-name="T1" data-x="1.000000" data-y="-2.000000"> with the report's digits, the zeros as
// <circle class="zero" data-name="N1" data-x="-1.732051">, Sy as <circle class="intercept"
// data-y="0.000000">, each named by a <text class="point-name" data-for="T1"> where nothing
// else is. Under the picture f(x) as a teacher writes it. The svg carries data-x-min,
// data-x-max, data-y-min and data-y-max (the window's ends in the report's digits) and
// data-file, a name for the saved file that holds the coefficients. Every number comes from
// the program's exact writer and every decision from IEEE operations, so the same
// coefficients give the same bytes on every machine.
//
// Where no readable picture exists (a coefficient or point that is not finite, ranges beyond
// a double) the image holds a short German note instead, and never "inf" or "nan".
std::string graph_svg(const Analysis& analysis, const Examination& examination);

// The same graph on squared paper, for print and for worksheets: <svg id="graph-paper"> as
// wide and high in mm as printed, squares of 5 mm, the same value a square on both axes
// (whole squares for a unit, as 1 cm for 1, where the function allows) unless the picture
// would be narrower than 4 cm, the numbers along the axes, and the scale of each axis under
// the caption ("1 Kästchen = 5 mm; x: 1 cm ≙ 1, y: 1 cm ≙ 1"); data-x-square and
// data-y-square hold a square's value. Where no readable picture exists, the same note as
// graph_svg. Where drawn is given, it takes the paper's x range, for the table of values the
// graph is drawn from (none where there is no paper).
std::string graph_paper_svg(const Analysis& analysis, const Examination& examination,
                            std::optional<DrawingInterval>* drawn = nullptr);

}  // namespace kurve

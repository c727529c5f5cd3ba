// The curve's path written out: "M", then "C" for each Bezier segment and "L" for each line.
#include "graph/curve_element.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "graph/curve_path.hpp"
#include "graph/graph_style.hpp"

namespace kurve {
namespace {

// Where the curve's segments end: at every marked point in the window, in order, each once.
std::vector<double> splits(const Mapping& map, const MarkedPoints& marked) {
  std::vector<double> at;
  for (std::size_t i = 0; i < marked.count; ++i) {
    const double x = marked.points[i].point.x;
    if (x > map.window.x_min && x < map.window.x_max) at.push_back(x);
  }
  // A few points, sorted by insertion: the page then needs no library sort of doubles. Of
  // 0 and −0 either may stay, both map to the same place in the picture.
  for (std::size_t i = 1; i < at.size(); ++i) {
    for (std::size_t j = i; j > 0 && at[j] < at[j - 1]; --j) std::swap(at[j], at[j - 1]);
  }
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

}  // namespace

void draw_curve(Markup& out, const Mapping& map, Coefficients f, const MarkedPoints& marked,
                std::string_view clip) {
  out.start("path").attribute("class", "curve").attribute("fill", "none");
  out.attribute("stroke", kCurve).attribute("stroke-width", "2.5");
  out.open_attribute("clip-path").text({"url(#", clip, ")"}).close_attribute();
  out.open_attribute("d");
  const CurvePath path = curve_path(f, map, splits(map, marked));
  const auto point = [&](std::string_view before, Point p) {
    out.text(before).number(p.x).text(" ").number(p.y);
  };
  point("M", path.start);
  for (const CurveStep& step : path.steps) {
    if (step.straight) {
      point("L", step.end);
    } else {
      point("C", step.control1);
      point(" ", step.control2);
      point(" ", step.end);
    }
  }
  out.close_attribute().finish_empty().line();
}

}  // namespace kurve

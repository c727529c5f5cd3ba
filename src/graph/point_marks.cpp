// The marks, drawn in the order that puts the report's points on top.
#include "graph/point_marks.hpp"

#include <string_view>

#include "graph/graph_style.hpp"

namespace kurve {
namespace {

// How a kind of point is drawn: the report's points filled, the zeros and Sy as rings.
struct MarkStyle {
  std::string_view class_name;
  std::string_view fill;
  std::string_view stroke;  // none where empty
};

constexpr MarkStyle mark_style(MarkKind kind) {
  switch (kind) {
    case MarkKind::Minimum:
    case MarkKind::Maximum:
    case MarkKind::Saddle:
    case MarkKind::Inflection:
      return {"point", kPoints, ""};
    case MarkKind::Zero:
      return {"zero", "#fff", kZeros};
    case MarkKind::Intercept:
      return {"intercept", "#fff", kInk};
  }
  return {"point", kPoints, ""};
}

}  // namespace

void draw_marks(Markup& out, const Mapping& map, const MarkedPoints& marked) {
  const PlotWindow& w = map.window;
  // The zeros and Sy first, the report's points over them where they meet, in its order.
  out.start("g").attribute("class", "points").finish().line();
  for (std::size_t k = 0; k < 2 * marked.count; ++k) {
    const std::size_t i = k % marked.count;
    const bool report = is_report_point(marked.points[i].kind);
    if (w.left_out[i] || report != (k >= marked.count)) continue;
    const MarkedPoint& p = marked.points[i];
    const double x = map.x(p.point.x);
    const double y = map.y(p.point.y);
    const MarkStyle style = mark_style(p.kind);
    out.start("circle").attribute("class", style.class_name).attribute("data-name", p.name);
    if (p.x_digits.empty()) {
      out.attribute("data-x", p.point.x).attribute("data-y", p.point.y);
    } else {
      out.attribute("data-x", p.x_digits).attribute("data-y", p.y_digits);
    }
    out.attribute("cx", x).attribute("cy", y).attribute("r", kMarkRadius);
    out.attribute("fill", style.fill);
    if (!style.stroke.empty()) out.attribute("stroke", style.stroke).attribute("stroke-width", "2");
    out.finish_empty();
    out.line();
  }
  out.close("g").line();
}

std::vector<Box> mark_boxes(const Mapping& map, const MarkedPoints& marked) {
  std::vector<Box> boxes;
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (map.window.left_out[i]) continue;
    const double x = map.x(marked.points[i].point.x);
    const double y = map.y(marked.points[i].point.y);
    boxes.push_back(
        {x - kMarkRadius - 1, y - kMarkRadius - 1, x + kMarkRadius + 1, y + kMarkRadius + 1});
  }
  return boxes;
}

}  // namespace kurve

// The grid's lines and the ticks, each a straight path from the exact writer's numbers.
#include "graph/grid.hpp"

#include "graph/axes.hpp"
#include "graph/graph_style.hpp"

namespace kurve {
namespace {

// A straight line from (x, y), along one direction: "M x yHx" or "M x yVy".
void line(Markup& out, double x, double y, std::string_view direction, double to) {
  out.start("path").open_attribute("d").text("M").number(x).text(" ").number(y).text(direction);
  out.number(to).close_attribute().finish_empty().line();
}

double at(const GridLines& axis, std::int64_t i) {
  return static_cast<double>(i) * axis.step;
}

}  // namespace

void draw_grid(Markup& out, const Mapping& map, const GridLines& xs, const GridLines& ys,
               const GridInk& ink) {
  out.start("g").attribute("class", "grid").attribute("stroke", ink.stroke);
  if (!ink.width.empty()) out.attribute("stroke-width", ink.width);
  out.finish().line();
  for (std::int64_t i = xs.lines.first; i <= xs.lines.last; ++i) {
    line(out, map.x(at(xs, i)), map.top, "V", map.bottom());
  }
  for (std::int64_t i = ys.lines.first; i <= ys.lines.last; ++i) {
    line(out, map.left, map.y(at(ys, i)), "H", map.right());
  }
  out.close("g").line();
}

void draw_ticks(Markup& out, const Mapping& map, const GridLines& xs, const GridLines& ys) {
  const Point origin = tick_origin(map);
  out.start("g").attribute("class", "ticks").attribute("stroke", kInk).finish().line();
  for (std::int64_t i = xs.lines.first; i <= xs.lines.last; ++i) {
    if (i % xs.every != 0) continue;
    line(out, map.x(at(xs, i)), origin.y - kTickLength, "V", origin.y + kTickLength);
  }
  for (std::int64_t i = ys.lines.first; i <= ys.lines.last; ++i) {
    if (i % ys.every != 0) continue;
    line(out, origin.x - kTickLength, map.y(at(ys, i)), "H", origin.x + kTickLength);
  }
  out.close("g").line();
}

}  // namespace kurve

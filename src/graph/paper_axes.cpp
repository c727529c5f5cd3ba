// Squared paper's numbers, set beside their ticks and boxed for the names.
#include "graph/paper_axes.hpp"

#include <cstdint>
#include <string_view>

#include "graph/axes.hpp"
#include "graph/graph_style.hpp"
#include "graph/grid.hpp"
#include "graph/layout.hpp"
#include "graph/tick_label_text.hpp"

namespace kurve {
namespace {

constexpr double kFont = kFontSize;

GridLines grid_lines(const PaperAxis& axis) {
  return {axis.lines, axis.square.value, axis.every};
}

void numbers(Markup& out, const Mapping& map, const SquaredPaper& paper, std::vector<Box>& taken) {
  const bool both_axes = axis_in_window(map.window, Axis::X) && axis_in_window(map.window, Axis::Y);
  const Point origin = tick_origin(map);
  const PaperAxis& xs = paper.x;
  const PaperAxis& ys = paper.y;
  out.start("g").attribute("class", "tick-labels").attribute("stroke", "#fff");
  out.attribute("stroke-width", "4").attribute("paint-order", "stroke").finish().line();
  const auto number = [&](std::string_view axis, const TickLabel& label, double x, double y,
                          std::string_view anchor, const Box& box) {
    axis_label(out, axis, label, x, y, anchor);
    taken.push_back(box);
  };
  for (std::int64_t i = xs.lines.first + 1; i < xs.lines.last; ++i) {
    if (i % xs.every != 0 || (i == 0 && both_axes)) continue;
    const TickLabel label = paper_label(xs, i);
    const double at = map.x(static_cast<double>(i) * xs.square.value);
    const double half = label_width(label, kFont) / 2;
    const double baseline =
        origin.y + kTickLength + 2 + kFont * 0.8 + (label.raised.empty() ? 0 : kRaise);
    number("x", label, at, baseline, "middle",
           {at - half, baseline - kFont * 0.8 - kRaise, at + half, baseline + kFont * 0.25});
  }
  for (std::int64_t i = ys.lines.first + 1; i < ys.lines.last; ++i) {
    if (i % ys.every != 0 || (i == 0 && both_axes)) continue;
    const TickLabel label = paper_label(ys, i);
    const double at = map.y(static_cast<double>(i) * ys.square.value);
    const double right = origin.x - kTickLength - 2;
    number("y", label, right, at + kFont * 0.35, "end",
           {right - label_width(label, kFont), at - kFont * 0.65, right, at + kFont * 0.5});
  }
  if (both_axes) {
    const double right = origin.x - kTickLength - 2;
    const double baseline = origin.y + kTickLength + 2 + kFont * 0.8;
    const TickLabel zero{"0", ""};
    number(
        "x", zero, right, baseline, "end",
        {right - label_width(zero, kFont), baseline - kFont * 0.8, right, baseline + kFont * 0.25});
  }
  out.close("g").line();
}

}  // namespace

void draw_paper_axes(Markup& out, const Mapping& map, const SquaredPaper& paper,
                     std::vector<Box>& taken) {
  const GridLines xs = grid_lines(paper.x);
  const GridLines ys = grid_lines(paper.y);
  draw_grid(out, map, xs, ys, {kPaperGrid, "0.6"});
  draw_ticks(out, map, xs, ys);
  numbers(out, map, paper, taken);
  draw_axes(out, map);
}

}  // namespace kurve

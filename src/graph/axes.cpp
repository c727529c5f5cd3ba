// The axes, each drawn where 0 of the other coordinate is in the window.
#include "graph/axes.hpp"

#include <string_view>

#include "graph/graph_style.hpp"

namespace kurve {

// Draws the coordinate axes as SVG: lines with arrowheads in one group, then the letters x and y.
// An axis is in the window where the other coordinate's range contains 0, ends included, and this
// one test decides both what is drawn and where the tick origin lies.
bool axis_in_window(const PlotWindow& window, Axis axis) {
  // The x-axis is where y = 0, the y-axis where x = 0.
  const double low = axis == Axis::X ? window.y_min : window.x_min;
  const double high = axis == Axis::X ? window.y_max : window.x_max;
  return low <= 0 && 0 <= high;
}

// Each coordinate falls back on its own to the left or bottom edge when the axis that would fix it
// is outside the window.
Point tick_origin(const Mapping& map) {
  return {axis_in_window(map.window, Axis::Y) ? map.x(0.0) : map.left,
          axis_in_window(map.window, Axis::X) ? map.y(0.0) : map.bottom()};
}

void draw_axes(Markup& out, const Mapping& map) {
  const bool x_axis = axis_in_window(map.window, Axis::X);
  const bool y_axis = axis_in_window(map.window, Axis::Y);
  if (!x_axis && !y_axis) return;
  out.start("g").attribute("class", "axes").attribute("stroke", kInk);
  out.attribute("stroke-width", "1.5").finish().line();
  const double x_tip = map.right() + 14;
  // Subtracted, because SVG's y grows downwards: both tips reach 14 units past the plot.
  const double y_tip = map.top - 14;
  // The arrow's path is relative to its tip (ax, ay): l-8 -4v8z goes back 8 and up 4, down 8, then
  // closes.
  const auto axis = [&](std::string_view name, double x, double y, std::string_view direction,
                        double to, std::string_view arrow, double ax, double ay) {
    out.start("path").attribute("class", name).open_attribute("d").text("M").number(x).text(" ");
    out.number(y).text(direction).number(to).close_attribute().finish_empty().line();
    out.start("path").attribute("class", "arrow").attribute("fill", kInk).open_attribute("d");
    out.text("M").number(ax).text(" ").number(ay).text(arrow).close_attribute().finish_empty();
    out.line();
  };
  if (x_axis) axis("x-axis", map.left, map.y(0.0), "H", x_tip, "l-8 -4v8z", x_tip, map.y(0.0));
  if (y_axis) axis("y-axis", map.x(0.0), map.bottom(), "V", y_tip, "l-4 8h8z", map.x(0.0), y_tip);
  // Closed before the letters, which would otherwise inherit the group's stroke.
  out.close("g").line();
  const auto name = [&](std::string_view letter, double x, double y, bool end) {
    out.start("text").attribute("class", "axis-name").attribute("x", x).attribute("y", y);
    if (end) out.attribute("text-anchor", "end");
    out.attribute("font-style", "italic").finish().text(letter).close("text").line();
  };
  if (x_axis) name("x", x_tip - 2, map.y(0.0) - 8, true);
  if (y_axis) name("y", map.x(0.0) + 8, y_tip + 10, false);
}

}  // namespace kurve

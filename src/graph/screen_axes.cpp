// The screen's ticks and labels: the labels placed where they neither leave the image nor run
// into each other.
#include "graph/screen_axes.hpp"

#include <algorithm>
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

// The x labels that are written: every one, or every second, fifth or tenth where they would
// run into each other.
int label_every(const AxisLabels& axis, const Mapping& map) {
  const double spacing =
      map.width * map.window.x_step.value / (map.window.x_max - map.window.x_min);
  const double needed = widest_label(axis, kFont) + kLabelSpace;
  for (const int every : {1, 2, 5, 10}) {
    if (needed <= every * spacing) return every;
  }
  return 20;
}

void tick_labels(Markup& out, const Mapping& map, const AxisLabels& xs, const AxisLabels& ys) {
  const PlotWindow& w = map.window;
  out.start("g").attribute("class", "tick-labels").finish().line();
  const int every = label_every(xs, map);
  // Low enough that the lowest y label, which may reach below the frame, is above them.
  const double x_baseline = map.bottom() + kXLabelGap + kFont * 0.8 + raise_of(xs);
  // The lowest y label may reach below the frame, beside the first x labels: its box.
  const double lowest_y = map.y(static_cast<double>(ys.range.first) * w.y_step.value);
  const double y_labels_end = lowest_y + kFont * 0.35 + kFont * 0.3 + 1;
  double last_right = -kImageWidth;
  for (std::int64_t i = xs.range.first; i <= xs.range.last; ++i) {
    if (i % every != 0) continue;
    const TickLabel& label = xs.labels[static_cast<std::size_t>(i - xs.range.first)];
    const double at = map.x(static_cast<double>(i) * w.x_step.value);
    const double half = label_width(label, kFont) / 2;
    // Under its tick, but inside the image: at the edges moved in as far as needed.
    const double centre = std::clamp(at, 1 + half, kImageWidth - 1 - half);
    const double top = x_baseline - kFont * 0.8 - (label.raised.empty() ? 0 : kRaise);
    if (ys.range.first <= ys.range.last && centre - half < map.left - kLabelGap + 1 &&
        top - 1 < y_labels_end) {
      continue;  // it would run into the lowest y label
    }
    if (centre - half < last_right + kLabelSpace / 2) continue;  // into the label before it
    last_right = centre + half;
    out.start("text").attribute("data-axis", "x").attribute("x", centre).attribute("y", x_baseline);
    out.attribute("text-anchor", "middle").finish();
    label_text(out, label);
    out.close("text").line();
  }
  for (std::int64_t i = ys.range.first; i <= ys.range.last; ++i) {
    const TickLabel& label = ys.labels[static_cast<std::size_t>(i - ys.range.first)];
    const double at = map.y(static_cast<double>(i) * w.y_step.value);
    out.start("text").attribute("data-axis", "y").attribute("x", map.left - kLabelGap);
    out.attribute("y", at + kFont * 0.35).attribute("text-anchor", "end").finish();
    label_text(out, label);
    out.close("text").line();
  }
  out.close("g").line();
}

// What the labels count from or in, where they do not say it themselves: "y − 4·10⁹" or
// "y in Einheiten von 10³⁰⁰" above the frame, for x beneath the x labels.
void axis_title(Markup& out, std::string_view axis, const AxisLabels& labels, double baseline) {
  if (!labels.from_offset && !labels.in_unit) return;
  out.start("text").attribute("class", "axis-title").attribute("data-axis", axis);
  out.attribute("x", 4.0).attribute("y", baseline).finish().text(axis);
  if (labels.from_offset) {
    out.text(" \u2212 ");
    label_text(out, labels.offset_label);
  }
  if (labels.in_unit) {
    const bool raised = labels.from_offset && !labels.offset_label.raised.empty();
    if (raised) out.open("tspan", {{"dy", "6"}});
    out.text(" in Einheiten von 10");
    if (raised) out.close("tspan");
    label_text(out, {"", label_of(1, labels.unit, true).raised});
  }
  out.close("text").line();
}

}  // namespace

double raise_of(const AxisLabels& labels) {
  for (const TickLabel& label : labels.labels) {
    if (!label.raised.empty()) return kRaise;
  }
  return 0;
}

void draw_screen_axes(Markup& out, const Mapping& map, const AxisLabels& xs, const AxisLabels& ys) {
  const GridLines x_lines{xs.range, map.window.x_step.value};
  const GridLines y_lines{ys.range, map.window.y_step.value};
  draw_grid(out, map, x_lines, y_lines, {kGrid, ""});
  draw_ticks(out, map, x_lines, y_lines);
  draw_axes(out, map);
  tick_labels(out, map, xs, ys);
  axis_title(out, "y", ys, 22.0);
  axis_title(out, "x", xs, map.bottom() + kXLabelGap + raise_of(xs) + kFont * 2.2);
}

}  // namespace kurve

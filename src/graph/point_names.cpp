// The names: which points share one, how it is written on one line or more, and where it
// goes.
#include "graph/point_names.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "graph/axes.hpp"
#include "graph/graph_style.hpp"
#include "graph/text_width.hpp"

namespace kurve {
namespace {

// A name's index as high as the tick text, 12 CSS pixels or more on a phone; its letters a
// little higher, so the lowered index reads as one.
constexpr double kNameFont = 16.0;
constexpr double kSubscriptFont = 15.0;
// The font's ascent, 0.93 em, as browsers measure a text's box, which some round up to whole
// pixels.
constexpr double kNameAscent = kNameFont;
constexpr double kIndexDrop = 4.0;  // how far a name's index is lowered
// A line of a name as a browser measures it: the font's ascent above the baseline, and the
// index with its descent below it; a curve outside that box keeps clear of the letters.
constexpr double kNameLine = kNameAscent + kIndexDrop + kSubscriptFont * 0.24 + 1;
// Marks closer than this, in both directions, touch: their points share a name.
constexpr double kTouching = 2 * kMarkRadius + 3;
constexpr int kCurveSamples = 240;  // where the curve is sampled to keep names off it

// The curve as many short lines in the image's units, for keeping names off it.
std::vector<Point> sampled_curve(const Mapping& map, Coefficients f) {
  std::vector<Point> samples;
  const double span = map.window.x_max - map.window.x_min;
  for (int i = 0; i <= kCurveSamples; ++i) {
    const double x = map.window.x_min + span * i / kCurveSamples;
    // Far above or below the frame the curve is only as far as needed.
    const double y = std::clamp(map.y(evaluate_cubic(f, x)), map.top - 100, map.bottom() + 100);
    samples.push_back({map.x(x), std::isnan(y) ? map.top - 100 : y});
  }
  return samples;
}

Side first_side(const MarkedPoint& p, Coefficients f) {
  switch (p.kind) {
    case MarkKind::Minimum:
    case MarkKind::Zero:
      return Side::Below;
    case MarkKind::Maximum:
      return Side::Above;
    case MarkKind::Inflection:
      // Rising through it, the curve fills below-left and above-right.
      return first_derivative(f, p.point.x) > 0 ? Side::AboveLeft : Side::AboveRight;
    case MarkKind::Intercept:
      break;
  }
  return Side::Left;
}

// The name a textbook writes beside a point: H and T, a cubic having one of each at most;
// the page's data keeps the report's T1 and H2.
std::string_view textbook_name(const MarkedPoint& p) {
  switch (p.kind) {
    case MarkKind::Minimum:
      return "T";
    case MarkKind::Maximum:
      return "H";
    case MarkKind::Inflection:
    case MarkKind::Zero:
    case MarkKind::Intercept:
      break;
  }
  return p.name;
}

// One name of the points whose marks touch, point by point in the order it lists them.
struct SharedName {
  std::vector<std::string_view> names;       // as the picture writes them
  std::vector<std::string_view> data_names;  // as the page's data names them
  std::vector<std::string_view> before;      // what stands before each name
};

// The name of point i and of every later point not yet named whose mark touches its own, which
// are then named: the points equal to point i follow it after " = ", those only close come
// after them, after ", ".
SharedName shared_name(const Mapping& map, const MarkedPoints& marked, std::size_t i,
                       std::array<bool, kMostMarkedPoints>& named) {
  const PlotWindow& w = map.window;
  const Point at{map.x(marked.points[i].point.x), map.y(marked.points[i].point.y)};
  SharedName name;
  for (std::size_t j = i; j < marked.count; ++j) {
    const Point other{map.x(marked.points[j].point.x), map.y(marked.points[j].point.y)};
    if (w.left_out[j] || named[j] || std::fabs(other.x - at.x) >= kTouching ||
        std::fabs(other.y - at.y) >= kTouching) {
      continue;
    }
    const bool same = marked.points[j].point.x == marked.points[i].point.x &&
                      marked.points[j].point.y == marked.points[i].point.y;
    named[j] = true;
    const std::size_t equal = static_cast<std::size_t>(
        std::find(name.before.begin(), name.before.end(), ", ") - name.before.begin());
    const auto k = static_cast<std::ptrdiff_t>(same ? equal : name.names.size());
    name.before.insert(name.before.begin() + k, name.names.empty() ? "" : (same ? " = " : ", "));
    name.names.insert(name.names.begin() + k, textbook_name(marked.points[j]));
    name.data_names.insert(name.data_names.begin() + k, marked.points[j].name);
  }
  return name;
}

// What stands before the k-th of a name's points with `per_line` a line: at a line's start
// "= " for an equal point, nothing after a comma (which ends the line before), else as
// joined.
std::string_view joining(const SharedName& name, std::size_t k, std::size_t per_line) {
  if (k == 0 || k % per_line != 0) return name.before[k];
  return name.before[k] == ", " ? "" : "= ";
}

// The name on one line, and on two or three, each line after the first beginning with what
// joins it to the line before: the boxes to try, in that order.
std::vector<Size> shapes_of(const SharedName& name) {
  const std::size_t count = name.names.size();
  std::vector<Size> shapes;
  for (std::size_t lines = 1; lines <= std::min<std::size_t>(3, count); ++lines) {
    const std::size_t per_line = (count + lines - 1) / lines;
    double width = 0;
    for (std::size_t first = 0; first < count; first += per_line) {
      double line_width = 0;
      const std::size_t last = std::min(count, first + per_line);
      for (std::size_t k = first; k < last; ++k) {
        line_width += text_width(joining(name, k, per_line), kNameFont, true) +
                      text_width(name.names[k].substr(0, 1), kNameFont, true) +
                      text_width(name.names[k].substr(1), kSubscriptFont, true);
      }
      if (last < count && name.before[last] == ", ") {
        line_width += text_width(",", kNameFont, true);
      }
      width = std::max(width, line_width);
    }
    shapes.push_back({.width = width, .height = static_cast<double>(lines) * kNameLine});
  }
  return shapes;
}

// A name in its box: each index lowered in a tspan, the text after it raised back to the
// baseline, `per_line` names a line. data-for lists the points' data names.
void name_text(Markup& out, const Box& box, const SharedName& name, std::size_t per_line) {
  const std::vector<std::string_view>& names = name.names;
  std::string listed;
  for (const std::string_view data_name : name.data_names)
    listed += (listed.empty() ? "" : " ") + std::string(data_name);
  out.start("text").attribute("class", "point-name").attribute("data-for", listed);
  out.attribute("x", box.left).attribute("y", box.top + kNameAscent);
  out.attribute("font-size", kNameFont).finish();
  bool lowered = false;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string letters =
        std::string(joining(name, k, per_line)) + std::string(names[k].substr(0, 1));
    if (k > 0 && k % per_line == 0) {
      out.start("tspan").attribute("x", box.left);
      out.attribute("dy", kNameLine - (lowered ? kIndexDrop : 0)).finish();
      out.text(letters).close("tspan");
    } else if (lowered) {
      out.start("tspan").attribute("dy", -kIndexDrop).finish().text(letters).close("tspan");
    } else {
      out.text(letters);
    }
    lowered = names[k].size() > 1;
    if (lowered) {
      out.start("tspan").attribute("dy", kIndexDrop).attribute("font-size", kSubscriptFont);
      out.finish().text(names[k].substr(1)).close("tspan");
    }
    // A comma before the next line's first name ends this line.
    const bool comma =
        k + 1 < names.size() && (k + 1) % per_line == 0 && name.before[k + 1] == ", ";
    if (comma && lowered) {
      out.start("tspan").attribute("dy", -kIndexDrop).finish().text(",").close("tspan");
      lowered = false;
    } else if (comma) {
      out.text(",");
    }
  }
  out.close("text").line();
}

}  // namespace

void draw_names(Markup& out, const Mapping& map, const MarkedPoints& marked, Coefficients f,
                std::vector<Box> taken) {
  Obstacles obstacles;
  obstacles.boxes = std::move(taken);
  obstacles.frame = {map.left, map.top, map.right(), map.bottom()};
  obstacles.curve = sampled_curve(map, f);
  // The axes as thin boxes, a unit either side.
  if (axis_in_window(map.window, Axis::X)) {
    obstacles.lines.push_back({map.left, map.y(0.0) - 1, map.right(), map.y(0.0) + 1});
  }
  if (axis_in_window(map.window, Axis::Y)) {
    obstacles.lines.push_back({map.x(0.0) - 1, map.top, map.x(0.0) + 1, map.bottom()});
  }
  out.start("g").attribute("class", "point-names").attribute("font-weight", "bold").finish().line();
  std::array<bool, kMostMarkedPoints> named{};
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (map.window.left_out[i] || named[i]) continue;
    const SharedName name = shared_name(map, marked, i, named);
    const Point at{map.x(marked.points[i].point.x), map.y(marked.points[i].point.y)};
    const std::optional<Placed> placed =
        place_name(at, kMarkRadius, shapes_of(name), first_side(marked.points[i], f), obstacles);
    if (!placed) continue;
    obstacles.boxes.push_back(placed->box);
    const std::size_t lines = placed->shape + 1;
    name_text(out, placed->box, name, (name.names.size() + lines - 1) / lines);
  }
  out.close("g").line();
}

}  // namespace kurve

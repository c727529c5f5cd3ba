// The names: which points share one, how it is written on one line or more, and where it
// goes.
#include "graph/point_names.hpp"

#include <algorithm>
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

Side first_side(const MarkedPoint& p, Coefficients f) {
  switch (p.kind) {
    case MarkKind::Minimum:
    case MarkKind::Zero:
      return Side::Below;
    case MarkKind::Maximum:
      return Side::Above;
    case MarkKind::Saddle:
    case MarkKind::Inflection:
      // Rising through it, the curve fills below-left and above-right.
      return first_derivative(f, p.point.x) > 0 ? Side::AboveLeft : Side::AboveRight;
    case MarkKind::Intercept:
      break;
  }
  return Side::Left;
}

// The name of point i and of every later point that is the same point.
SharedName shared_name(const Mapping& map, const MarkedPoints& marked, std::size_t i) {
  SharedName name;
  for (std::size_t j = i; j < marked.count; ++j) {
    const bool same = j == i || marked.points[j].same_as == static_cast<int>(i);
    if (same && !map.window.left_out[j]) name.push_back(&marked.points[j]);
  }
  return name;
}

// What stands before the k-th of a name's points with `per_line` a line: nothing before the
// first, "= " at a line's start, else " = ".
std::string_view joining(std::size_t k, std::size_t per_line) {
  if (k == 0) return "";
  return k % per_line == 0 ? "= " : " = ";
}

// The name on one line, and on two or three, each line after the first beginning with "= ":
// the boxes to try, in that order.
std::vector<Size> shapes_of(const SharedName& name) {
  const std::size_t count = name.size();
  std::vector<Size> shapes;
  for (std::size_t lines = 1; lines <= std::min<std::size_t>(3, count); ++lines) {
    const std::size_t per_line = (count + lines - 1) / lines;
    double width = 0;
    for (std::size_t first = 0; first < count; first += per_line) {
      double line_width = 0;
      const std::size_t last = std::min(count, first + per_line);
      for (std::size_t k = first; k < last; ++k) {
        line_width += text_width(joining(k, per_line), kNameFont, true) +
                      text_width(name[k]->letter, kNameFont, true) +
                      text_width(name[k]->index, kSubscriptFont, true);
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
  std::string listed;
  for (const MarkedPoint* p : name) listed += (listed.empty() ? "" : " ") + std::string(p->name);
  out.start("text").attribute("class", "point-name").attribute("data-for", listed);
  out.attribute("x", box.left).attribute("y", box.top + kNameAscent);
  out.attribute("font-size", kNameFont).finish();
  bool lowered = false;
  for (std::size_t k = 0; k < name.size(); ++k) {
    const MarkedPoint& p = *name[k];
    const std::string letters = std::string(joining(k, per_line)) + std::string(p.letter);
    if (k > 0 && k % per_line == 0) {
      out.start("tspan").attribute("x", box.left);
      out.attribute("dy", kNameLine - (lowered ? kIndexDrop : 0)).finish();
      out.text(letters).close("tspan");
    } else if (lowered) {
      out.start("tspan").attribute("dy", -kIndexDrop).finish().text(letters).close("tspan");
    } else {
      out.text(letters);
    }
    lowered = !p.index.empty();
    if (lowered) {
      out.start("tspan").attribute("dy", kIndexDrop).attribute("font-size", kSubscriptFont);
      out.finish().text(p.index).close("tspan");
    }
  }
  out.close("text").line();
}

}  // namespace

std::vector<PlacedName> place_names(const Mapping& map, const MarkedPoints& marked, Coefficients f,
                                    const KeptClear& clear) {
  Obstacles obstacles;
  obstacles.frame = {map.left, map.top, map.right(), map.bottom()};
  obstacles.curve = clear.curve;
  // The axes as thin boxes, a unit either side.
  if (axis_in_window(map.window, Axis::X)) {
    obstacles.lines.push_back({map.left, map.y(0.0) - 1, map.right(), map.y(0.0) + 1});
  }
  if (axis_in_window(map.window, Axis::Y)) {
    obstacles.lines.push_back({map.x(0.0) - 1, map.top, map.x(0.0) + 1, map.bottom()});
  }
  std::vector<PlacedName> names;
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (map.window.left_out[i] || marked.points[i].same_as >= 0) continue;
    SharedName name = shared_name(map, marked, i);
    const Point at{map.x(marked.points[i].point.x), map.y(marked.points[i].point.y)};
    const std::vector<Size> shapes = shapes_of(name);
    // The points this name does not name, in the window.
    std::vector<Point> others;
    for (std::size_t j = 0; j < marked.count; ++j) {
      const MarkedPoint& p = marked.points[j];
      const bool named = j == i || p.same_as == static_cast<int>(i);
      if (!map.window.left_out[j] && !named) others.push_back({map.x(p.point.x), map.y(p.point.y)});
    }
    std::optional<Placed> placed;
    // Nearer its own point than any other and clear of the yielding boxes where it finds room
    // so, else over them; only then, where marks crowd, nearer another.
    for (int pass = 0; pass < 4 && !placed; ++pass) {
      obstacles.boxes = clear.taken;
      if (pass % 2 == 0) {
        obstacles.boxes.insert(obstacles.boxes.end(), clear.yielding.begin(), clear.yielding.end());
      }
      obstacles.others = pass < 2 ? others : std::vector<Point>{};
      for (const PlacedName& other : names) obstacles.boxes.push_back(other.box);
      placed = place_name(at, kMarkRadius, shapes, first_side(marked.points[i], f), obstacles);
    }
    if (!placed) continue;
    const std::size_t lines = placed->shape + 1;
    const std::size_t per_line = (name.size() + lines - 1) / lines;
    names.push_back({placed->box, std::move(name), per_line});
  }
  return names;
}

void draw_names(Markup& out, const std::vector<PlacedName>& names) {
  out.start("g").attribute("class", "point-names").attribute("font-weight", "bold").finish().line();
  for (const PlacedName& name : names) name_text(out, name.box, name.points, name.per_line);
  out.close("g").line();
}

}  // namespace kurve

// Squared paper's numbers, set beside their ticks where the curve and the marks leave them
// free, and boxed for the names.
#include "graph/paper_axes.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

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

// The place of the label anchored at (x, baseline).
NumberPlace place_at(const TickLabel& label, double x, double baseline, std::string_view anchor) {
  const double width = label_width(label, kFont);
  const double left = anchor == "end" ? x - width : (anchor == "middle" ? x - width / 2 : x);
  const double top = baseline - kFont * 0.95 - (label.raised.empty() ? 0 : kRaise);
  return {x, baseline, anchor, {left, top, left + width, baseline + kFont * 0.25}};
}

// How far a number moves from its axis where its own place is not free.
constexpr double kAway = 4.0;

// The places of a number at the tick (x, y) of the x-axis (under it, a little lower, over it,
// a little higher), of the y-axis (left of it, a little farther left, right of it, a little
// farther right), or of the 0 at the origin (x, y) (below left, above left, below right, above
// right).
void places_of(PaperNumber& number, Point at, bool origin = false) {
  const auto [x, y] = at;
  const double left = x - kTickLength - 2;
  const double right = x + kTickLength + 2;
  const double raise = number.label.raised.empty() ? 0 : kRaise;
  const double under = y + kTickLength + 2 + kFont * 0.8 + raise;
  const double over = y - kTickLength - 2 - kFont * 0.25;
  for (int k = 0; k < 4; ++k) {
    const double away = kAway * (k % 2);
    NumberPlace& place = number.places[k];
    if (number.axis == "y") {
      place = k < 2 ? place_at(number.label, left - away, y + kFont * 0.35, "end")
                    : place_at(number.label, right + away, y + kFont * 0.35, "start");
    } else if (!origin) {
      place = place_at(number.label, x, k < 2 ? under + away : over - away, "middle");
    } else {
      place = place_at(number.label, k < 2 ? left : right, k % 2 == 0 ? under : over,
                       k < 2 ? "end" : "start");
    }
  }
}

// What a number's text must leave free to be read: the boxes `clear` (the marks', their
// rings' ink; the names', with room around them); and the curve where it is drawn (inside
// the frame), along its middle, whose ink then reaches no further into the box than the
// blank above and beside the digits.
struct Covering {
  const Mapping& map;
  const std::vector<Point>& curve;
  const std::vector<Box>& clear;

  bool covers(const Box& box) const {
    for (const Box& other : clear) {
      if (overlaps(box, other)) return true;
    }
    const Box inside{std::max(box.left, map.left), std::max(box.top, map.top),
                     std::min(box.right, map.right()), std::min(box.bottom, map.bottom())};
    return inside.left < inside.right && inside.top < inside.bottom && crosses_curve(curve, inside);
  }

  // Another place: free, clear of the numbers set, and across the axis inside the frame.
  bool frees(const NumberPlace& place, const std::vector<Box>& numbers, bool across) const {
    const Box& box = place.box;
    if (across && (box.left < map.left || box.right > map.right() || box.top < map.top ||
                   box.bottom > map.bottom())) {
      return false;
    }
    if (covers(place.box)) return false;
    const Box wide{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2};
    for (const Box& number : numbers) {
      if (overlaps(wide, number)) return false;
    }
    return true;
  }
};

}  // namespace

std::vector<PaperNumber> paper_numbers(const Mapping& map, const SquaredPaper& paper) {
  const bool x_axis = axis_in_window(map.window, Axis::X);
  const bool y_axis = axis_in_window(map.window, Axis::Y);
  const Point origin = tick_origin(map);
  const PaperAxis& xs = paper.x;
  const PaperAxis& ys = paper.y;
  std::vector<PaperNumber> all;
  for (std::int64_t i = xs.lines.first + 1; i < xs.lines.last; ++i) {
    if (i % xs.every != 0 || (i == 0 && x_axis && y_axis)) continue;
    PaperNumber& number =
        all.emplace_back(PaperNumber{"x", paper_label(xs, i), {}, x_axis ? 4 : 2});
    places_of(number, {map.x(static_cast<double>(i) * xs.square.value), origin.y});
  }
  for (std::int64_t i = ys.lines.first + 1; i < ys.lines.last; ++i) {
    if (i % ys.every != 0 || (i == 0 && x_axis && y_axis)) continue;
    PaperNumber& number =
        all.emplace_back(PaperNumber{"y", paper_label(ys, i), {}, y_axis ? 4 : 2});
    places_of(number, {origin.x, map.y(static_cast<double>(i) * ys.square.value)});
  }
  if (x_axis && y_axis) {
    PaperNumber& number = all.emplace_back(PaperNumber{"x", {"0", ""}, {}, 4});
    places_of(number, origin, true);
  }
  return all;
}

void uncover_numbers(std::vector<PaperNumber>& numbers, const Mapping& map,
                     const std::vector<Point>& curve, const std::vector<Box>& clear) {
  const Covering covering{map, curve, clear};
  for (PaperNumber& number : numbers) number.at = covering.covers(number.places[0].box) ? -1 : 0;
}

void move_numbers(std::vector<PaperNumber>& numbers, const Mapping& map,
                  const std::vector<Point>& curve, const std::vector<Box>& clear) {
  const Covering covering{map, curve, clear};
  std::vector<Box> set;
  for (PaperNumber& number : numbers) {
    // A name that found room only over a number takes its place.
    for (const Box& other : clear) {
      if (number.at == 0 && overlaps(number.places[0].box, other)) number.at = -1;
    }
    if (number.at == 0) set.push_back(number.places[0].box);
  }
  for (PaperNumber& number : numbers) {
    for (int place = 1; place < number.count && number.at < 0; ++place) {
      if (!covering.frees(number.places[place], set, place >= 2)) continue;
      number.at = place;
      set.push_back(number.places[place].box);
    }
  }
}

void draw_paper_axes(Markup& out, const Mapping& map, const SquaredPaper& paper,
                     const std::vector<PaperNumber>& numbers) {
  const GridLines xs = grid_lines(paper.x);
  const GridLines ys = grid_lines(paper.y);
  draw_grid(out, map, xs, ys, {kPaperGrid, "0.6"});
  draw_ticks(out, map, xs, ys);
  out.start("g").attribute("class", "tick-labels").attribute("stroke", "#fff");
  out.attribute("stroke-width", "4").attribute("paint-order", "stroke").finish().line();
  for (const PaperNumber& number : numbers) {
    const NumberPlace& own = number.places[0];
    axis_label(out, number.axis, number.label, own.x, own.y, own.anchor,
               number.at == 0 ? NumberState::Shown : NumberState::Covered);
    if (number.at <= 0) continue;
    const NumberPlace& moved = number.places[number.at];
    axis_label(out, number.axis, number.label, moved.x, moved.y, moved.anchor, NumberState::Moved);
  }
  out.close("g").line();
  draw_axes(out, map);
}

}  // namespace kurve

// Which part of the plane the graph shows: ranges worked out from the report's own points.
#include "graph/plot_window.hpp"

#include <algorithm>
#include <cmath>

namespace kurve {
namespace {

// Two values closer than this, relative to their size, are one place in the picture.
constexpr double kSamePlace = 1e-9;

struct Range {
  double low;
  double high;
};

// The room to add on either side of a range.
struct Room {
  double share;  // of the range's width
  double least;  // around a single place: at least this, or half its distance from 0
};

// A range wide enough to draw.
Range widened(Range r, Room room) {
  const double size = std::max(std::fabs(r.low), std::fabs(r.high));
  if (r.high - r.low > kSamePlace * size) {
    const double added = (r.high - r.low) * room.share;
    return {r.low - added, r.high + added};
  }
  const double middle = r.low / 2.0 + r.high / 2.0;
  const double added = std::max(room.least, std::fabs(middle) / 2.0);
  return {middle - added, middle + added};
}

// With the axis (0) close to the range, the range reaches it, so the picture shows it.
Range with_axis_nearby(Range r) {
  const double width = r.high - r.low;
  if (r.low > 0 && r.low <= width) return {0.0, r.high};
  if (r.high < 0 && -r.high <= width) return {r.low, 0.0};
  return r;
}

bool finite(Range r) {
  return std::isfinite(r.low) && std::isfinite(r.high) && std::isfinite(r.high - r.low) &&
         r.low < r.high;
}

}  // namespace

std::optional<PlotWindow> choose_window(Coefficients f, const MarkedPoints& marked) {
  for (const double a : {f.a0, f.a1, f.a2, f.a3}) {
    if (!std::isfinite(a)) return std::nullopt;
  }
  Range x{0.0, 0.0};
  for (std::size_t i = 0; i < marked.count; ++i) {
    const Point p = marked.points[i].point;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    x = i == 0 ? Range{p.x, p.x} : Range{std::min(x.low, p.x), std::max(x.high, p.x)};
  }
  x = with_axis_nearby(widened(x, {.share = 0.5, .least = 2.0}));
  if (!finite(x)) return std::nullopt;

  // A cubic is largest and smallest at the ends of the range or at its extreme points.
  Range y{evaluate_cubic(f, x.low), evaluate_cubic(f, x.high)};
  y = {std::min(y.low, y.high), std::max(y.low, y.high)};
  for (std::size_t i = 0; i < marked.count; ++i) {
    const double value = marked.points[i].point.y;
    y = {std::min(y.low, value), std::max(y.high, value)};
  }
  if (!std::isfinite(y.low) || !std::isfinite(y.high)) return std::nullopt;
  y = with_axis_nearby(widened(y, {.share = 0.1, .least = 1.0}));
  if (!finite(y)) return std::nullopt;
  return PlotWindow{.x_min = x.low, .x_max = x.high, .y_min = y.low, .y_max = y.high};
}

}  // namespace kurve

// Trying the places around a point in order: a box is clear when it is inside the frame,
// touches no other box and no piece of the curve, and is no nearer to another point than to
// its own.
#include "graph/label_placement.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kurve {
namespace {

// Names keep this far from what they must not touch.
constexpr double kClearance = 2.0;
constexpr double kGap = 3.0;
constexpr int kCurveSamples = 240;  // where the curve is sampled to keep names off it

Box widened(const Box& b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// Whether the line from a to b passes through the box (Liang and Barsky's clipping).
bool crosses(Point a, Point b, const Box& box) {
  // Apart where the line's own box is: most of the curve, at once.
  if (std::max(a.x, b.x) < box.left || std::min(a.x, b.x) > box.right ||
      std::max(a.y, b.y) < box.top || std::min(a.y, b.y) > box.bottom) {
    return false;
  }
  double t0 = 0;
  double t1 = 1;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {a.x - box.left, box.right - a.x, a.y - box.top,
                                   box.bottom - a.y};
  for (std::size_t i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

// How far the point is from the box, squared; 0 inside it.
double distance(Point p, const Box& box) {
  const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
  const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
  return dx * dx + dy * dy;
}

bool clear(const Box& box, Point at, const Obstacles& obstacles) {
  for (const Point other : obstacles.others) {
    if (distance(other, box) < distance(at, box)) return false;
  }
  const Box inner = widened(obstacles.frame, -kClearance);
  if (box.left < inner.left || box.right > inner.right || box.top < inner.top ||
      box.bottom > inner.bottom) {
    return false;
  }
  const Box wide = widened(box, kClearance);
  for (const Box& other : obstacles.boxes) {
    if (overlaps(wide, other)) return false;
  }
  for (const Box& line : obstacles.lines) {
    if (overlaps(wide, line)) return false;
  }
  return !crosses_curve(obstacles.curve, wide);
}

// The box at `side` of the point, `distance` beyond its mark.
Box at_side(Side side, Point at, double distance, Size size) {
  const auto [x, y] = at;
  const auto [width, height] = size;
  const double near = distance + kGap;
  // Beside the point a name is centred on its height, above or below on its width.
  const double left_of = x - near - width;
  const double right_of = x + near;
  const double above = y - near - height;
  const double below = y + near;
  switch (side) {
    case Side::Below:
      return {x - width / 2, below, x + width / 2, below + height};
    case Side::Above:
      return {x - width / 2, above, x + width / 2, above + height};
    case Side::Left:
      return {left_of, y - height / 2, left_of + width, y + height / 2};
    case Side::Right:
      return {right_of, y - height / 2, right_of + width, y + height / 2};
    case Side::AboveLeft:
      return {left_of, above, left_of + width, above + height};
    case Side::BelowRight:
      return {right_of, below, right_of + width, below + height};
    case Side::AboveRight:
      return {right_of, above, right_of + width, above + height};
    case Side::BelowLeft:
      break;
  }
  return {left_of, below, left_of + width, below + height};
}

using Order = std::array<Side, 8>;

// The places around a point in the order a kind prefers: its own side first, then those
// nearest to it.
Order order_of(Side first) {
  using enum Side;
  switch (first) {
    case Below:
      return {Below, BelowRight, BelowLeft, Right, Left, AboveRight, AboveLeft, Above};
    case Above:
      return {Above, AboveRight, AboveLeft, Right, Left, BelowRight, BelowLeft, Below};
    case Left:
      return {Left, Right, AboveLeft, BelowLeft, AboveRight, BelowRight, Above, Below};
    case Right:
      return {Right, Left, AboveRight, BelowRight, AboveLeft, BelowLeft, Above, Below};
    case AboveLeft:
      return {AboveLeft, BelowRight, Left, Right, Above, Below, AboveRight, BelowLeft};
    case BelowRight:
      return {BelowRight, AboveLeft, Right, Left, Below, Above, BelowLeft, AboveRight};
    case AboveRight:
      return {AboveRight, BelowLeft, Right, Left, Above, Below, AboveLeft, BelowRight};
    case BelowLeft:
      break;
  }
  return {BelowLeft, AboveRight, Left, Right, Below, Above, BelowRight, AboveLeft};
}

}  // namespace

bool overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<Point> curve_samples(const Mapping& map, Coefficients f) {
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

bool crosses_curve(const std::vector<Point>& curve, const Box& box) {
  for (std::size_t i = 1; i < curve.size(); ++i) {
    if (crosses(curve[i - 1], curve[i], box)) return true;
  }
  return false;
}

std::optional<Box> place_name(Point at, double radius, Size size, Side first,
                              const Obstacles& obstacles) {
  const std::optional<Placed> placed =
      place_name(at, radius, std::vector<Size>{size}, first, obstacles);
  if (!placed) return std::nullopt;
  return placed->box;
}

std::optional<Placed> place_name(Point at, double radius, const std::vector<Size>& shapes,
                                 Side first, const Obstacles& obstacles) {
  // Near the point first, then farther off: a long name of points that coincide ("W = N₂ =
  // Sᵧ") may find room only a little away, where the curve has left the axes.
  for (const double distance : {radius, radius + 8, radius + 18, radius + 30, radius + 44}) {
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
      const Size size = shapes[shape];
      for (const Side side : order_of(first)) {
        const Box box = at_side(side, at, distance, size);
        if (clear(box, at, obstacles)) return Placed{box, shape};
      }
      // Far above or below, the box beginning or ending beside the mark rather than as far
      // off sideways as it is up or down.
      for (const Side side :
           {Side::AboveRight, Side::BelowLeft, Side::AboveLeft, Side::BelowRight}) {
        Box box = at_side(side, at, distance, size);
        const bool right = side == Side::AboveRight || side == Side::BelowRight;
        const double shift =
            right ? at.x + radius + kGap - box.left : at.x - radius - kGap - box.right;
        box.left += shift;
        box.right += shift;
        if (clear(box, at, obstacles)) return Placed{box, shape};
      }
    }
  }
  return std::nullopt;
}

}  // namespace kurve

// The extreme points: the roots of f', the second-derivative test, and their report lines.
#include "report/extrema.hpp"

#include <cmath>

#include "console/message_writer.hpp"

namespace kurve {
namespace {

struct StationaryPoint {
  PointKind kind;
  Point point;
};

StationaryPoint classify(Coefficients f, double x) {
  const double y = evaluate_cubic(f, x);
  const double curvature = second_derivative(f, x);
  if (curvature < 0) return {PointKind::Maximum, {x, y}};
  if (curvature > 0) return {PointKind::Minimum, {x, y}};
  return {PointKind::Undecided, {}};
}

void store_first(ExtremaResult& result, StationaryPoint p) {
  result.kind1 = p.kind;
  if (p.kind == PointKind::Maximum) result.h1 = p.point;
  if (p.kind == PointKind::Minimum) result.t1 = p.point;
}

void store_second(ExtremaResult& result, StationaryPoint p) {
  result.kind2 = p.kind;
  if (p.kind == PointKind::Maximum) result.h2 = p.point;
  if (p.kind == PointKind::Minimum) result.t2 = p.point;
}

// The report line of one stationary point, by its kind.
struct PointLines {
  MessageFormat<0> undecided;
  MessageFormat<2> minimum;  // x, y
  MessageFormat<2> maximum;  // x, y
};

// The two slots of one stationary point, in the order of ExtremaResult: maximum first.
struct PointSlots {
  Point maximum;
  Point minimum;
};

constexpr PointLines kOnlyPoint{
    "Aussage Hochpunkt bzw. Tiefpunkt nicht moeglich\n",
    "Tiefpunkt T(%f | %f)\n",
    "Hochpunkt H(%f | %f)\n",
};
constexpr PointLines kFirstPoint{
    "Aussage ueber 1. Extrempunkt (Hochpunkt bzw. Tiefpunkt) nicht moeglich\n",
    "1. Tiefpunkt T1(%f | %f)\n",
    "1.Hochpunkt H1(%f | %f)\n",
};
constexpr PointLines kSecondPoint{
    "Aussage ueber 2. Extrempunkt (Hochpunkt bzw. Tiefpunkt) nicht moeglich\n",
    "2. Tiefpunkt T2(%f | %f)\n",
    "2.Hochpunkt H2(%f | %f)\n",
};

// The tests run as the report reads: undecided, then minimum; the maximum's line is the
// fallback for any other kind.
void print_point(std::FILE* out, PointKind kind, const PointLines& lines, PointSlots slots) {
  switch (kind) {
    case PointKind::Undecided:
      write_message(out, lines.undecided);
      return;
    case PointKind::Minimum:
      write_message(out, lines.minimum, slots.minimum.x, slots.minimum.y);
      return;
    case PointKind::Maximum:
      break;
  }
  write_message(out, lines.maximum, slots.maximum.x, slots.maximum.y);
}

}  // namespace

StationaryPoints stationary_points(Coefficients f) {
  // f'(x) = a*x^2 + b*x + c, each coefficient a product rounded on its own.
  const double a = 3.0 * f.a3;
  const double b = 2.0 * f.a2;
  const double c = f.a1;
  const double discriminant = (b * b) - ((4.0 * a) * c);
  // Negated before the division, so that a zero numerator carries the sign negation gives it.
  const double minus_b = -b;

  StationaryPoints points;
  if (a != 0) {
    if (discriminant == 0) {
      points.count = RootCount::One;
      points.x1 = minus_b / (2.0 * a);
    } else if (discriminant > 0) {
      points.count = RootCount::Two;
      const double root = std::sqrt(discriminant);
      points.x1 = (root + minus_b) / (2.0 * a);
      points.x2 = (minus_b - root) / (2.0 * a);
    }
    // Otherwise (negative, or NaN from huge inputs) there is no root.
  } else if (b != 0) {
    points.count = RootCount::One;
    points.x1 = (-c) / b;
  } else if (c == 0) {
    points.count = RootCount::Everywhere;
  }
  return points;
}

ExtremaResult analyse_extrema(Coefficients f) {
  const StationaryPoints points = stationary_points(f);
  ExtremaResult result;
  result.count = points.count;
  if (points.count == RootCount::One || points.count == RootCount::Two) {
    store_first(result, classify(f, points.x1));
  }
  if (points.count == RootCount::Two) store_second(result, classify(f, points.x2));
  return result;
}

void print_extrema(std::FILE* out, const ExtremaResult& result) {
  write_message(out, "hat die folgenden Extrempunkte:\n");
  switch (result.count) {
    case RootCount::One:
      print_point(out, result.kind1, kOnlyPoint, {.maximum = result.h1, .minimum = result.t1});
      return;
    case RootCount::Two:
      print_point(out, result.kind1, kFirstPoint, {.maximum = result.h1, .minimum = result.t1});
      print_point(out, result.kind2, kSecondPoint, {.maximum = result.h2, .minimum = result.t2});
      return;
    case RootCount::None:
    case RootCount::Everywhere:
      break;
  }
  // Also for any other count.
  write_message(out, "Es gibt keine Extrempunkte\n");
}

}  // namespace kurve

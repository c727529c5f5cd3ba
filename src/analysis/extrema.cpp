/*
 * Finds the stationary points of a cubic from the zeros of its derivative in double arithmetic,
 * and prints them as lines of a German report. analyse_extrema picks the quadratic, linear or
 * constant case, classify names a point by the sign of the second derivative, and the two store
 * helpers put it in the slot of its kind. print_extrema switches on the kinds first and then reads
 * the slot that kind filled, so both halves must agree on which slot belongs to which kind.
 */
#include "analysis/extrema.hpp"

#include <cmath>

#include "console/message_writer.hpp"

namespace kurve {
namespace {

struct StationaryPoint {
  PointKind kind;
  Point point;
};

// A curvature of exactly 0 decides nothing: x and y are dropped, so x^3 at 0 gives Undecided
// without coordinates.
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

}  // namespace

ExtremaResult analyse_extrema(Coefficients f) {
  // f'(x) = a*x^2 + b*x + c, each coefficient a product rounded on its own.
  const double a = 3.0 * f.a3;
  const double b = 2.0 * f.a2;
  const double c = f.a1;
  const double discriminant = (b * b) - ((4.0 * a) * c);
  // Negated before the division, so that a zero numerator carries the sign negation gives it.
  const double minus_b = -b;

  ExtremaResult result;
  if (a != 0) {
    if (discriminant == 0) {
      result.count = RootCount::One;
      store_first(result, classify(f, minus_b / (2.0 * a)));
    } else if (discriminant > 0) {
      result.count = RootCount::Two;
      const double root = std::sqrt(discriminant);
      // At this zero f'' = 2ax + b = +root, so apart from rounding the first point is the minimum
      // and the second the maximum, whatever the sign of a. For x^3 - 3x the discriminant is 36:
      // first (1 | -2), then (-1 | 2).
      store_first(result, classify(f, (root + minus_b) / (2.0 * a)));
      store_second(result, classify(f, (minus_b - root) / (2.0 * a)));
    }
    // Otherwise (negative, or NaN from huge inputs) there is no root.
  } else if (b != 0) {
    result.count = RootCount::One;
    // f is a parabola: x^2 - 2x has b = 2 and c = -2, so x = 1.
    store_first(result, classify(f, (-c) / b));
  } else if (c == 0) {
    // f is constant; print_extrema has no case for this count and reports no extreme points
    // through its default.
    result.count = RootCount::Everywhere;
  }
  return result;
}

void print_extrema(const ExtremaResult& result, std::FILE* out) {
  write_message(out, "hat die folgenden Extrempunkte:\n");
  switch (result.count) {
    case RootCount::One:
      switch (result.kind1) {
        case PointKind::Undecided:
          write_message(out, "Aussage Hochpunkt bzw. Tiefpunkt nicht moeglich\n");
          break;
        case PointKind::Minimum:
          write_message(out, "Tiefpunkt T(%f | %f)\n", {result.t1.x, result.t1.y});
          break;
        default:
          write_message(out, "Hochpunkt H(%f | %f)\n", {result.h1.x, result.h1.y});
          break;
      }
      break;
    case RootCount::Two:
      switch (result.kind1) {
        case PointKind::Undecided:
          write_message(out,
                        "Aussage ueber 1. Extrempunkt (Hochpunkt bzw. Tiefpunkt) nicht moeglich\n");
          break;
        case PointKind::Minimum:
          write_message(out, "1. Tiefpunkt T1(%f | %f)\n", {result.t1.x, result.t1.y});
          break;
        default:
          write_message(out, "1.Hochpunkt H1(%f | %f)\n", {result.h1.x, result.h1.y});
          break;
      }
      switch (result.kind2) {
        case PointKind::Undecided:
          write_message(out,
                        "Aussage ueber 2. Extrempunkt (Hochpunkt bzw. Tiefpunkt) nicht moeglich\n");
          break;
        case PointKind::Minimum:
          write_message(out, "2. Tiefpunkt T2(%f | %f)\n", {result.t2.x, result.t2.y});
          break;
        default:
          write_message(out, "2.Hochpunkt H2(%f | %f)\n", {result.h2.x, result.h2.y});
          break;
      }
      break;
    default:
      write_message(out, "Es gibt keine Extrempunkte\n");
      break;
  }
}

}  // namespace kurve

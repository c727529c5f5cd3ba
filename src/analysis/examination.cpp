// The curve discussion's facts, and how the report's printed points compare with the truth.
#include "analysis/examination.hpp"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace kurve {
namespace {

Rational whole(std::int64_t n) {
  return {BigInteger(n), BigInteger(1)};
}

// The true stationary point that the report's point `which` (1 or 2) stands for, when there
// is one: the report takes the root with +sqrt(D) first.
std::optional<ExactReal> true_stationary(Coefficients f, const StationaryPoints& report,
                                         int which) {
  if (f.a3 == 0) {
    if (f.a2 == 0 || which != 1) return std::nullopt;
    return ExactReal(-Rational::of(f.a1) / (whole(2) * Rational::of(f.a2)));
  }
  const IntegerCubic p = integer_cubic(f);
  const BigInteger discriminant = p.c[2] * p.c[2] - BigInteger(3) * p.c[3] * p.c[1];
  if (report.count == RootCount::One) {
    if (!discriminant.is_zero() || which != 1) return std::nullopt;
    return ExactReal(Rational{-p.c[2], BigInteger(1)} /
                     Rational{BigInteger(3) * p.c[3], BigInteger(1)});
  }
  if (report.count != RootCount::Two || discriminant.sign() <= 0) return std::nullopt;
  // (-c2 +- sqrt(D)) / (3 c3), written with a positive denominator.
  const int leading = p.c[3].sign();
  const int root_sign = which == 1 ? 1 : -1;
  return ExactReal(QuadraticSurd{-p.c[2] * BigInteger(leading),
                                 BigInteger(std::int64_t{root_sign} * leading), discriminant,
                                 BigInteger(3) * p.c[3] * BigInteger(leading)});
}

bool finite(double value) {
  return std::isfinite(value);
}

PrintedPoint check_point(Coefficients f, const std::optional<ExactReal>& truth, double x,
                         std::optional<double> y) {
  PrintedPoint checked;
  checked.truth = truth;
  if (!truth || !finite(x)) return checked;
  const Rational printed_x = printed_value(x);
  checked.x_exact = compare(*truth, printed_x) == 0;
  if (!checked.x_exact) return checked;
  // The true point is the printed x itself: f and f'' there are fractions.
  if (y && finite(*y)) {
    checked.y_exact = value_at(exact_derivative(f, 0), printed_x) == printed_value(*y);
  }
  const double curvature = second_derivative(f, x);
  if (finite(curvature)) {
    checked.curvature_exact =
        value_at(exact_derivative(f, 2), printed_x) == printed_value(curvature);
  }
  return checked;
}

// The report's decided extreme points, by x: a minimum is true, a maximum false.
std::vector<std::pair<double, bool>> decided_points(const ExtremaResult& extrema) {
  std::vector<std::pair<double, bool>> points;
  const auto add = [&](PointKind kind, Point maximum, Point minimum) {
    if (kind == PointKind::Minimum) points.emplace_back(minimum.x, true);
    if (kind == PointKind::Maximum) points.emplace_back(maximum.x, false);
  };
  if (extrema.count == RootCount::One || extrema.count == RootCount::Two) {
    add(extrema.kind1, extrema.h1, extrema.t1);
  }
  if (extrema.count == RootCount::Two) add(extrema.kind2, extrema.h2, extrema.t2);
  // Two at most: in order by x.
  if (points.size() == 2 && points[1].first < points[0].first) std::swap(points[0], points[1]);
  return points;
}

bool agrees(const ExtremaResult& extrema, const Monotonicity& monotonicity) {
  const std::vector<std::pair<double, bool>> points = decided_points(extrema);
  if (points.size() != monotonicity.turns.size()) return false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A minimum where f turns from falling to rising.
    const bool minimum = monotonicity.directions[i] == Direction::Falling;
    if (points[i].second != minimum || !finite(points[i].first)) return false;
  }
  return true;
}

std::optional<double> y_of(PointKind kind, Point maximum, Point minimum) {
  if (kind == PointKind::Minimum) return minimum.y;
  if (kind == PointKind::Maximum) return maximum.y;
  return std::nullopt;
}

}  // namespace

Examination examine(const Analysis& analysis) {
  const Coefficients f = analysis.coefficients;
  Examination result;
  result.finite = finite(f.a0) && finite(f.a1) && finite(f.a2) && finite(f.a3);
  if (!result.finite) return result;
  result.symmetry = symmetry_of(f);
  result.ends = end_behaviour(f);
  result.zeros = find_zeros(f);
  for (int order = 0; order < 4; ++order) result.derivatives[order] = exact_derivative(f, order);
  result.stationary = stationary_points(f);
  const ExtremaResult& extrema = analysis.extrema;
  result.first = check_point(f, true_stationary(f, result.stationary, 1), result.stationary.x1,
                             y_of(extrema.kind1, extrema.h1, extrema.t1));
  result.second = check_point(f, true_stationary(f, result.stationary, 2), result.stationary.x2,
                              y_of(extrema.kind2, extrema.h2, extrema.t2));
  result.monotonicity = monotonicity_of(f);
  result.report_agrees = agrees(extrema, result.monotonicity);
  result.curvature = curvature_of(f);
  if (analysis.inflection.count == RootCount::One && result.curvature.turns) {
    const Point w = analysis.inflection.w;
    result.inflection = check_point(f, ExactReal(result.curvature.x), w.x, w.y);
  }
  result.range = value_range_of(f);
  return result;
}

}  // namespace kurve

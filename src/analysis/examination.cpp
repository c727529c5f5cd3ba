// The curve discussion's facts, and how the report's printed points compare with the truth.
#include "analysis/examination.hpp"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/cubic_formulas.hpp"

namespace kurve {
namespace {

// The true stationary points that the report's first and second stand for, where there
// are such.
struct TrueStationary {
  std::optional<ExactReal> first;
  std::optional<ExactReal> second;
};

TrueStationary true_stationary(Coefficients f, const StationaryPoints& report) {
  const IntegerCubic p = integer_cubic(f);
  if (p.degree < 3) {
    if (p.degree < 2) return {};
    return {ExactReal(vertex(p)), std::nullopt};
  }
  const int discriminant = stationary_discriminant(p).sign();
  if (report.count == RootCount::One) {
    if (discriminant != 0) return {};
    return {ExactReal(inflection_x(p)), std::nullopt};
  }
  if (report.count != RootCount::Two || discriminant <= 0) return {};
  const StationarySurds surds = stationary_surds(p);
  return {ExactReal(report_stationary(p, surds, 1)), ExactReal(report_stationary(p, surds, 2))};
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

// Which of the points are the report's decided extreme points, ascending by x.
std::vector<std::size_t> decided(const std::vector<ExaminedPoint>& points) {
  std::vector<std::size_t> result;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i].report.kind != PointKind::Undecided) result.push_back(i);
  }
  // Two at most: in order by x.
  if (result.size() == 2 && points[result[1]].at < points[result[0]].at) {
    std::swap(result[0], result[1]);
  }
  return result;
}

bool agrees(const std::vector<ExaminedPoint>& points, const Monotonicity& monotonicity) {
  const std::vector<std::size_t> turns = decided(points);
  if (turns.size() != monotonicity.turns.size()) return false;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const ExaminedPoint& turn = points[turns[i]];
    // A minimum where f turns from falling to rising.
    const bool minimum = monotonicity.directions[i] == Direction::Falling;
    if ((turn.report.kind == PointKind::Minimum) != minimum || !finite(turn.at)) return false;
  }
  return true;
}

// A number the report prints, or, where the report could only print inf or nan, the exact
// value it stands for.
ShownValue report_or_exact(double printed, bool exact, const Rational& truth) {
  if (finite(printed)) return ShownValue::report(printed, exact);
  return ShownValue::of(truth);
}

// The x of a stationary point of the report: its digits, or the true point it stands for.
ShownValue stationary_x(double x, const PrintedPoint& checked) {
  if (finite(x)) return ShownValue::report(x, checked.x_exact);
  if (checked.truth) return ShownValue::rounded(*checked.truth);
  return ShownValue::unknown();
}

// f or one of its derivatives at the report's x, as the report computed it, or exactly where
// the report could only print inf or nan.
ShownValue value_at_point(double printed, bool exact, const ExactPolynomial& p, double x) {
  if (finite(printed)) return ShownValue::small(printed, exact);
  if (finite(x)) return ShownValue::of(value_at(p, Rational::of(x)));
  return ShownValue::unknown();
}

const PrintedPoint& checked_of(const Examination& e, const ExaminedPoint& p) {
  return p.report.number == 2 ? e.second : e.first;
}

// What the discussion shows of one stationary point.
void choose_point(Coefficients f, const Examination& e, ExaminedPoint& p) {
  const PrintedPoint& checked = checked_of(e, p);
  const double curvature = second_derivative(f, p.at);
  p.x = stationary_x(p.at, checked);
  p.curvature = value_at_point(curvature, checked.curvature_exact, e.derivatives[2], p.at);
  p.bends_down = curvature < 0;
  if (p.report.kind != PointKind::Undecided) {
    p.y = value_at_point(p.report.point.y, checked.y_exact, e.derivatives[0], p.at);
  }
}

// What the discussion shows of the report's numbers, each the report's digits where they
// may stand, else the exact value.
void choose_shown(const Analysis& analysis, Examination& e) {
  const Coefficients f = analysis.coefficients;
  for (ExaminedPoint& p : e.points) choose_point(f, e, p);
  const Point w = analysis.inflection.w;
  e.inflection_x = report_or_exact(w.x, e.inflection.x_exact, e.curvature.x);
  e.inflection_y = report_or_exact(w.y, e.inflection.y_exact, e.curvature.y);
  // A parabola's vertex and its value as the report prints its one decided point, or exactly.
  const bool one_decided = e.points.size() == 1 && e.points[0].report.kind != PointKind::Undecided;
  const IntegerCubic p = integer_cubic(f);
  if (p.degree == 2) {
    const Rational top = vertex(p);
    e.vertex_x =
        one_decided ? report_or_exact(e.points[0].at, e.first.x_exact, top) : ShownValue::of(top);
  }
  if (e.range.kind == RangeKind::UpFrom || e.range.kind == RangeKind::DownFrom) {
    e.range_bound =
        one_decided ? report_or_exact(e.points[0].report.point.y, e.first.y_exact, e.range.bound)
                    : ShownValue::of(e.range.bound);
  }
  if (e.report_agrees) {
    for (const std::size_t i : decided(e.points)) e.turns.push_back(e.points[i].x);
  } else {
    for (const ExactReal& turn : e.monotonicity.turns) e.turns.push_back(ShownValue::rounded(turn));
  }
}

// The p-q formula for what is left to solve, or the cube's right side.
void working_of_zeros(Coefficients f, Examination& e) {
  switch (e.zeros.method) {
    case ZeroMethod::Quadratic:
      e.pq = pq_formula(integer_cubic(f), 2);
      e.pq_divisor = f.a2;
      return;
    case ZeroMethod::FactorX:
      e.pq = pq_formula(integer_cubic(f), 3);
      e.pq_divisor = f.a3;
      return;
    case ZeroMethod::PureCube: {
      const IntegerCubic p = integer_cubic(f);
      e.cube = fraction(-p.c[0], p.c[3]);
      return;
    }
    case ZeroMethod::Everywhere:
    case ZeroMethod::Constant:
    case ZeroMethod::Linear:
    case ZeroMethod::FactorXSquared:
    case ZeroMethod::Repeated:
    case ZeroMethod::Approximated:
      return;
  }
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
  working_of_zeros(f, result);
  for (int order = 0; order < 4; ++order) result.derivatives[order] = exact_derivative(f, order);
  result.stationary = stationary_points(f);
  const std::vector<ReportPoint> report = report_points(analysis.extrema);
  if (!report.empty()) {
    const TrueStationary truth = true_stationary(f, result.stationary);
    for (const ReportPoint& point : report) {
      ExaminedPoint p;
      p.report = point;
      p.at = report_x(result.stationary, point);
      const bool second = point.number == 2;
      const bool decided = point.kind != PointKind::Undecided;
      (second ? result.second : result.first) =
          check_point(f, second ? truth.second : truth.first, p.at,
                      decided ? std::optional<double>(point.point.y) : std::nullopt);
      result.points.push_back(std::move(p));
    }
  }
  result.monotonicity = monotonicity_of(f);
  result.report_agrees = agrees(result.points, result.monotonicity);
  result.curvature = curvature_of(f);
  if (analysis.inflection.count == RootCount::One && result.curvature.turns) {
    const Point w = analysis.inflection.w;
    result.inflection = check_point(f, ExactReal(result.curvature.x), w.x, w.y);
  }
  result.range = value_range_of(f);
  choose_shown(analysis, result);
  return result;
}

}  // namespace kurve

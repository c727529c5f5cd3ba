// The curve discussion's facts of f as typed, and how the report's printed points compare
// with them.
#include "facts/examination.hpp"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "console/fixed_format.hpp"
#include "exact/exact_work.hpp"
#include "facts/cubic_formulas.hpp"

namespace kurve {
namespace {

bool finite(double value) {
  return std::isfinite(value);
}

// (m x + n) / d times unit at the surd x: a surd of the same radicand.
QuadraticSurd linear_at(const BigInteger& m, const BigInteger& n, const BigInteger& d,
                        const Rational& unit, const QuadraticSurd& x) {
  return (x * Rational(m) + Rational(n)) * (unit / Rational(d));
}

// f and f'' at a zero of f': where it is a surd, through the remainder of f divided by f',
// (2/3 (c1 - c2^2 / (3 c3))) x + c0 - c1 c2 / (9 c3), whose numbers are far shorter than
// f's own at a surd.
ExaminedPoint stationary_at(const TypedCubic& f, const Examination& e, ExactReal x, int number) {
  ExaminedPoint p;
  p.number = number;
  std::optional<ExactReal> y;
  std::optional<ExactReal> curvature;
  if (x.kind == ExactReal::Kind::Surd) {
    const auto& c = f.whole.c;
    y = linear_at(BigInteger(6) * c[1] * c[3] - BigInteger(2) * c[2] * c[2],
                  BigInteger(9) * c[0] * c[3] - c[1] * c[2], BigInteger(9) * c[3], f.unit, x.surd);
    curvature =
        linear_at(BigInteger(6) * c[3], BigInteger(2) * c[2], BigInteger(1), f.unit, x.surd);
  } else {
    y = value_at(e.derivatives[0], x);
    curvature = value_at(e.derivatives[2], x);
  }
  const int bend = compare(*curvature, Rational{});
  p.kind = bend > 0 ? PointKind::Minimum : (bend < 0 ? PointKind::Maximum : PointKind::Undecided);
  p.x = round_shown(std::move(x));
  p.y = round_shown(std::move(*y));
  p.curvature = round_shown(std::move(*curvature));
  return p;
}

// f's stationary points: two where f' has two zeros (the first with +sqrt of f''s
// discriminant, as the report takes it), the one double zero of f', or a parabola's vertex.
std::vector<ExaminedPoint> stationary_points_of(const TypedCubic& f, const Examination& e) {
  const Polynomial<BigInteger>& p = f.whole;
  std::vector<ExaminedPoint> points;
  const int degree = p.degree();
  if (degree == 2) points.push_back(stationary_at(f, e, vertex(p), 0));
  if (degree != 3) return points;
  const int discriminant = stationary_discriminant(p).sign();
  if (discriminant == 0) points.push_back(stationary_at(f, e, inflection_x(p), 0));
  if (discriminant > 0) {
    // In the order of x, as a textbook lists them; the numbers stay the report's.
    const SurdZeros surds = stationary_surds(p);
    const bool first_left = &report_stationary(p, surds, 1) == &surds.left;
    points.push_back(stationary_at(f, e, surds.left, first_left ? 1 : 2));
    points.push_back(stationary_at(f, e, surds.right, first_left ? 2 : 1));
  }
  return points;
}

// The report's stationary points against f's: paired by number where both found as many.
void check_report(const Analysis& analysis, Examination& e) {
  ReportCheck& check = e.report;
  const std::vector<ReportPoint> report = report_points(analysis.extrema);
  check.count_right = report.size() == e.points.size();
  for (const ReportPoint& point : report) {
    ReportLine line;
    line.report = point;
    // Paired by the report's number: f's points stand in the order of x.
    std::size_t paired = 0;
    while (paired < e.points.size() && e.points[paired].number != point.number) ++paired;
    if (check.count_right && paired < e.points.size()) {
      const ExaminedPoint& truth = e.points[paired];
      line.truth = paired;
      line.kind_right = truth.kind == point.kind;
      line.digits_right =
          point.kind == PointKind::Undecided ||
          (prints_as(point.point.x, truth.x.value) && prints_as(point.point.y, truth.y.value));
    }
    check.lines.push_back(line);
  }
  if (analysis.inflection.count == RootCount::One && e.curvature.turns) {
    const Point w = analysis.inflection.w;
    check.inflection_right =
        prints_as(w.x, ExactReal(e.curvature.x)) && prints_as(w.y, ExactReal(e.curvature.y));
  }
}

// The p-q formula for what is left to solve, the cube's right side, or the trial and the
// division of a cubic.
void working_of_zeros(const TypedCubic& typed, Examination& e) {
  const Polynomial<BigInteger>& p = typed.whole;
  switch (e.zeros.method) {
    case ZeroMethod::Quadratic:
      e.pq = pq_formula(p, 2);
      e.pq_divisor = e.derivatives[0].c[2];
      return;
    case ZeroMethod::FactorX:
      e.pq = pq_formula(p, 3);
      e.pq_divisor = e.derivatives[0].c[3];
      return;
    case ZeroMethod::PureCube:
      e.cube = Rational(-p.c[0], p.c[3]);
      return;
    case ZeroMethod::Everywhere:
    case ZeroMethod::Constant:
    case ZeroMethod::Linear:
    case ZeroMethod::Division:
    case ZeroMethod::Approximated:
      e.zero_working = zero_working_of(typed, e.zeros);
      return;
    case ZeroMethod::FactorXSquared:
      return;
  }
}

}  // namespace

bool ReportCheck::right() const {
  if (!count_right || !inflection_right) return false;
  for (const ReportLine& line : lines) {
    if (!line.kind_right || !line.digits_right) return false;
  }
  return true;
}

bool prints_as(double printed, const ExactReal& truth) {
  if (!finite(printed)) return false;
  // The value of the printed digits, and the half unit of their last place around it.
  const Rational digits = printed_value(printed);
  const bool minus = format_fixed(printed).view().front() == '-';
  const Rational half(BigInteger(1), BigInteger(2 * kFixedScale));
  const int sign = compare(truth, Rational{});
  if (sign == 0) return digits.sign() == 0 && !minus;
  if ((sign < 0) != minus) return false;
  // Halves away from zero: [d - h, d + h) above 0, (d - h, d + h] below it.
  const int low = compare(truth, digits - half);
  const int high = compare(truth, digits + half);
  return sign > 0 ? low >= 0 && high < 0 : low > 0 && high <= 0;
}

Examination examine_without_exact_work(const Analysis& analysis) {
  const Coefficients f = analysis.coefficients;
  Examination result;
  result.finite = finite(f.a0) && finite(f.a1) && finite(f.a2) && finite(f.a3);
  if (!result.finite) return result;
  const TypedCubic typed(f);
  result.cut = true;
  result.symmetry = symmetry_of(f);
  result.ends = end_behaviour(f);
  for (int order = 0; order < 4; ++order) {
    result.derivatives[order] = derivative(typed.exact, order);
  }
  return result;
}

Examination examine(const Analysis& analysis) {
  const Coefficients f = analysis.coefficients;
  Examination result;
  result.finite = finite(f.a0) && finite(f.a1) && finite(f.a2) && finite(f.a3);
  if (!result.finite) return result;
  const TypedCubic typed(f);
  result.symmetry = symmetry_of(f);
  result.ends = end_behaviour(f);
  for (int order = 0; order < 4; ++order) {
    result.derivatives[order] = derivative(typed.exact, order);
  }
  // Between the parts, each of at most some 0.7 M word products (the zeros and their working,
  // the stationary points, the rest): where the budget is spent, the caller takes what needs
  // no exact work.
  result.zeros = find_zeros(typed);
  working_of_zeros(typed, result);
  if (exact_work_spent()) return result;
  result.points = stationary_points_of(typed, result);
  if (exact_work_spent()) return result;
  result.monotonicity = monotonicity_of(typed);
  result.curvature = curvature_of(typed);
  result.range = value_range_of(typed);
  check_report(analysis, result);
  if (result.curvature.turns) {
    const Curvature& c = result.curvature;
    result.inflection_x = round_shown(c.x);
    result.inflection_y = round_shown(c.y);
    result.slope = round_shown(c.slope);
    result.intercept = round_shown(c.intercept);
  }
  for (const ExactReal& turn : result.monotonicity.turns) {
    result.turns.push_back(round_shown(turn));
  }
  if (result.range.kind != RangeKind::AllReals)
    result.range_bound = round_shown(result.range.bound);
  const ExactPolynomial& slope = result.derivatives[1];
  if (slope.c[2].sign() != 0) {
    result.slope_working = quadratic_working(slope.c[2], slope.c[1], slope.c[0]);
  }
  std::vector<ExactReal> stationary;
  for (const ExaminedPoint& point : result.points) stationary.push_back(point.x.value);
  result.sign_chart = sign_chart_of(slope, stationary, result.curvature.x);
  return result;
}

}  // namespace kurve

// The report's points as the graph marks them: the same slots, names and order as the report.
#include "graph/marked_points.hpp"

#include <cassert>
#include <cmath>
#include <iterator>
#include <utility>

#include "solution/showing.hpp"

namespace kurve {
namespace {

// The report's names of its stationary points, by number (0 for the only one): "T1", "H2".
constexpr std::string_view kMinimumNames[] = {"T", "T1", "T2"};
constexpr std::string_view kMaximumNames[] = {"H", "H1", "H2"};

// As the report prints one stationary point: undecided is not marked, a minimum is, and the
// maximum is the fallback for any other kind.
void add_stationary(MarkedPoints& marked, const ReportPoint& p) {
  const auto number = static_cast<std::size_t>(p.number);
  switch (p.kind) {
    case PointKind::Undecided:
      return;
    case PointKind::Minimum:
      add_point(marked, {MarkKind::Minimum, kMinimumNames[number], p.point, {}, {}, {}, p.number});
      return;
    case PointKind::Maximum:
      break;
  }
  add_point(marked, {MarkKind::Maximum, kMaximumNames[number], p.point, {}, {}, {}, p.number});
}

// Where to draw a zero: its floating-point guess where that rounds to the proven digits (it
// is closer than they are, and a steep curve shows the difference), else the digits.
double zero_position(const Zero& zero) {
  double unit = 1;
  for (int e = zero.shown.exponent; e > 0; --e) unit *= 10;
  for (int e = zero.shown.exponent; e < 0; ++e) unit /= 10;
  const double digits = static_cast<double>(zero.shown.digits) * unit;
  const double shown = zero.shown.negative ? -digits : digits;
  const double guess = approximate(zero.x);
  if (std::isfinite(guess) && std::fabs(guess - shown) <= unit * 0.51) return guess;
  return shown;
}

}  // namespace

std::string_view kind_words(MarkKind kind) {
  switch (kind) {
    case MarkKind::Minimum:
      return "Tiefpunkt";
    case MarkKind::Maximum:
      return "Hochpunkt";
    case MarkKind::Inflection:
      return "Wendepunkt";
    case MarkKind::Zero:
      return "Nullstelle";
    case MarkKind::Intercept:
      return "Schnittpunkt mit der y-Achse";
  }
  return "Punkt";
}

void add_point(MarkedPoints& marked, MarkedPoint point) {
  assert(marked.count < marked.points.size() && "more marked points than kMostMarkedPoints");
  if (marked.count == marked.points.size()) return;  // never past the array, asserted or not
  marked.points[marked.count++] = point;
}

MarkedPoints marked_points(const Analysis& analysis) {
  MarkedPoints marked;
  for (const ReportPoint& p : report_points(analysis.extrema)) add_stationary(marked, p);
  if (analysis.inflection.count == RootCount::One) {
    add_point(marked, {MarkKind::Inflection, "W", analysis.inflection.w});
  }
  return marked;
}

MarkedPoints marked_points(const Analysis& analysis, const Examination& examination,
                           MarkTexts& texts) {
  if (!examination.finite) return marked_points(analysis);
  MarkedPoints marked;
  const Rational& a0 = examination.derivatives[0].c[0];
  // A point with its digits and words, kept in the texts of its place.
  const auto add = [&](MarkedPoint point, const RoundedReal& x, const RoundedReal& y) {
    if (marked.count < kMostMarkedPoints) {
      const std::size_t i = marked.count;
      texts.x_digits[i] = exact_data(x);
      texts.y_digits[i] = exact_data(y);
      texts.where[i] = "x " + relation(exact_number(x)) + " und y " + relation(exact_number(y));
      point.x_digits = texts.x_digits[i];
      point.y_digits = texts.y_digits[i];
      point.where = texts.where[i];
    }
    add_point(marked, point);
  };
  // Drawn on the curve, which is the doubles' f: at the true x, f there in doubles.
  const auto on_curve = [&](const RoundedReal& x) {
    const double at = approximate(x.value);
    return Point{at, evaluate_cubic(analysis.coefficients, at)};
  };
  // Without exact work only Sy is known: a0 itself.
  if (examination.cut) {
    add({MarkKind::Intercept, "Sy", {0.0, analysis.coefficients.a0}}, RoundedReal{},
        round_shown(a0));
    return marked;
  }
  for (const ExaminedPoint& p : examination.points) {
    const auto number = static_cast<std::size_t>(p.number);
    const Point at = on_curve(p.x);
    if (p.kind == PointKind::Minimum) {
      add({MarkKind::Minimum, kMinimumNames[number], at, {}, {}, {}, p.number}, p.x, p.y);
    } else if (p.kind == PointKind::Maximum) {
      add({MarkKind::Maximum, kMaximumNames[number], at, {}, {}, {}, p.number}, p.x, p.y);
    }
  }
  const Curvature& c = examination.curvature;
  if (c.turns) {
    add({MarkKind::Inflection, "W", on_curve(examination.inflection_x)}, examination.inflection_x,
        examination.inflection_y);
  }
  static constexpr std::string_view kZeroNames[] = {"N1", "N2", "N3"};
  static_assert(std::size(kZeroNames) == most_marked(MarkKind::Zero));
  const std::vector<Zero>& zeros = examination.zeros.zeros;
  for (std::size_t i = 0; i < zeros.size() && i < std::size(kZeroNames); ++i) {
    add({MarkKind::Zero, kZeroNames[i], {zero_position(zeros[i]), 0.0}}, round_shown(zeros[i].x),
        RoundedReal{});
  }
  add({MarkKind::Intercept, "Sy", {0.0, analysis.coefficients.a0}}, RoundedReal{}, round_shown(a0));
  return marked;
}

}  // namespace kurve

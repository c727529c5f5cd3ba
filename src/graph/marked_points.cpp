// f's points as the graph marks them: the report's order, the names the discussion gives them,
// and which of them are one point.
#include "graph/marked_points.hpp"

#include <cassert>
#include <cmath>
#include <utility>

#include "solution/showing.hpp"

namespace kurve {
namespace {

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

MarkKind stationary_kind(PointKind kind) {
  switch (kind) {
    case PointKind::Minimum:
      return MarkKind::Minimum;
    case PointKind::Maximum:
      return MarkKind::Maximum;
    case PointKind::Undecided:
      break;
  }
  return MarkKind::Saddle;
}

// A point's exact place, for telling which points are one: its x and y, and a zero's
// multiplicity.
struct ExactPlace {
  const ExactReal* x = nullptr;
  const ExactReal* y = nullptr;
  int multiplicity = 0;
};

// Whether the point b, later in the list than a, is the same point exactly. In the list's
// order (stationary points, W, zeros, Sy) a cubic's points are one only thus: a point on the
// y-axis is Sy; a stationary point on the x-axis is the zero that f' shares, the double or
// triple one; W on the x-axis is the zero at its x; a saddle point is W. Zeros are apart, and
// so are two stationary points.
bool one_point(const MarkedPoint& a, const ExactPlace& at_a, const MarkedPoint& b,
               const ExactPlace& at_b, const Rational& inflection_x) {
  const Rational zero;
  switch (b.kind) {
    case MarkKind::Intercept:
      return compare(*at_a.x, zero) == 0;
    case MarkKind::Zero:
      if (a.kind == MarkKind::Zero || compare(*at_a.y, zero) != 0) return false;
      return a.kind == MarkKind::Inflection ? compare(*at_b.x, inflection_x) == 0
                                            : at_b.multiplicity >= 2;
    case MarkKind::Inflection:
      return a.kind == MarkKind::Saddle;
    case MarkKind::Minimum:
    case MarkKind::Maximum:
    case MarkKind::Saddle:
      break;
  }
  return false;
}

}  // namespace

std::string_view kind_words(MarkKind kind) {
  switch (kind) {
    case MarkKind::Minimum:
      return "Tiefpunkt";
    case MarkKind::Maximum:
      return "Hochpunkt";
    case MarkKind::Saddle:
      return "Sattelpunkt";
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

MarkedPoints marked_points(const Analysis& analysis, const Examination& examination,
                           MarkTexts& texts) {
  // Where a coefficient is not finite no picture is drawn (choose_window): no point.
  MarkedPoints marked;
  if (!examination.finite) return marked;
  const Rational& a0 = examination.derivatives[0].c[0];
  const ExactReal origin{Rational{}};
  const ExactReal intercept{a0};
  ExactPlace places[kMostMarkedPoints];
  // A point with its names, digits and words, kept in the texts of its place.
  const auto add = [&](MarkedPoint point, PointName name, const RoundedReal& x,
                       const RoundedReal& y, ExactPlace place) {
    if (marked.count < kMostMarkedPoints) {
      const std::size_t i = marked.count;
      texts.names[i] = std::move(name);
      texts.x_digits[i] = exact_data(x);
      texts.y_digits[i] = exact_data(y);
      texts.where[i] = "x " + relation(exact_number(x)) + " und y " + relation(exact_number(y));
      point.name = texts.names[i].data_name;
      point.letter = texts.names[i].letter;
      point.index = texts.names[i].index;
      point.x_digits = texts.x_digits[i];
      point.y_digits = texts.y_digits[i];
      point.where = texts.where[i];
      places[i] = place;
    }
    add_point(marked, point);
  };
  // Drawn on the curve, which is the doubles' f: at the true x, f there in doubles.
  const auto on_curve = [&](const RoundedReal& x) {
    const double at = approximate(x.value);
    return Point{at, evaluate_cubic(analysis.coefficients, at)};
  };
  const PointName intercept_name{"S", "y", "Sy", ""};
  // Without exact work only Sy is known: a0 itself.
  if (examination.cut) {
    add({MarkKind::Intercept, {}, {0.0, analysis.coefficients.a0}}, intercept_name, RoundedReal{},
        round_shown(a0), {});
    return marked;
  }
  const std::vector<ExaminedPoint>& points = examination.points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ExaminedPoint& p = points[i];
    add({stationary_kind(p.kind), {}, on_curve(p.x)},
        stationary_point_name(p.kind, p.number, i, points.size()), p.x, p.y,
        {&p.x.value, &p.y.value});
  }
  const Curvature& c = examination.curvature;
  if (c.turns) {
    add({MarkKind::Inflection, {}, on_curve(examination.inflection_x)}, {"W", "", "W", ""},
        examination.inflection_x, examination.inflection_y,
        {&examination.inflection_x.value, &examination.inflection_y.value});
  }
  const std::vector<Zero>& zeros = examination.zeros.zeros;
  for (std::size_t i = 0; i < zeros.size() && i < most_marked(MarkKind::Zero); ++i) {
    add({MarkKind::Zero, {}, {zero_position(zeros[i]), 0.0}}, zero_point_name(i, zeros.size()),
        round_shown(zeros[i].x), RoundedReal{}, {&zeros[i].x, &origin, zeros[i].multiplicity});
  }
  add({MarkKind::Intercept, {}, {0.0, analysis.coefficients.a0}}, intercept_name, RoundedReal{},
      round_shown(a0), {&origin, &intercept});
  // One point has one set of digits: only points whose digits agree are compared exactly,
  // which for coefficients near the ends of the doubles takes thousands of bits.
  for (std::size_t j = 1; j < marked.count; ++j) {
    for (std::size_t i = 0; i < j && marked.points[j].same_as < 0; ++i) {
      if (texts.x_digits[i] == texts.x_digits[j] && texts.y_digits[i] == texts.y_digits[j] &&
          one_point(marked.points[i], places[i], marked.points[j], places[j], c.x)) {
        marked.points[j].same_as = static_cast<int>(i);
      }
    }
  }
  return marked;
}

}  // namespace kurve

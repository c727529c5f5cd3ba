// Extrempunkte decided: how f′ = 0 is solved, each point's kind, its names and its working.
#include "solution/extrema_of.hpp"

#include "solution/pq_line_of.hpp"

#include <optional>
#include <utility>

#include "solution/axes_parts.hpp"
#include "solution/notation.hpp"
#include "solution/point_names.hpp"
#include "solution/showing.hpp"
#include "solution/working.hpp"

namespace kurve {
namespace {

Rational one() {
  return Rational{BigInteger(1), BigInteger(1)};
}

StationaryKind kind_of(PointKind kind) {
  switch (kind) {
    case PointKind::Minimum:
      return StationaryKind::Minimum;
    case PointKind::Maximum:
      return StationaryKind::Maximum;
    case PointKind::Undecided:
      break;
  }
  return StationaryKind::Saddle;
}

// f′ = a·(x − x_S)² at a saddle point, where f′'s double zero x_S is −b/(2a); not written
// where a number of it does not write exactly in a working line, so that x_S, written with
// it ("außer x = −1/3"), writes exactly wherever it is.
SquaredSlope squared_slope_of(const ExactPolynomial& slope) {
  const Rational& a = slope.c[2];
  SquaredSlope square;
  if (a.sign() == 0) return square;
  const Rational x = -slope.c[1] / (Rational(BigInteger(2)) * a);
  square.negative = a.sign() < 0;
  square.magnitude = shown_of(square.negative ? -a : a);
  square.root = x.sign() != 0;
  if (square.root) square.at = LinearFactor{x.sign() < 0, shown_of(x.sign() < 0 ? -x : x)};
  square.written =
      square.magnitude.works_exactly && (!square.root || square.at.magnitude.works_exactly);
  return square;
}

StationarySolution stationary_of(const Examination& e, std::size_t i) {
  const ExaminedPoint& p = e.points[i];
  const PointName name = stationary_point_name(p.kind, p.number, i, e.points.size());
  StationarySolution s;
  s.kind = kind_of(p.kind);
  s.place = name.place;
  s.x = shown_value(p.x);
  // The chart's two intervals around it: a saddle's f′ keeps its sign on both sides; where
  // the class decides every point so, its sign changes or not.
  const bool by_sign = notation().sufficient == Settings::Sufficient::SignChange;
  const std::vector<SignInterval>& chart = e.sign_chart.intervals;
  if ((by_sign || s.kind == StationaryKind::Saddle) &&
      e.sign_chart.zeros.size() == e.points.size() && i + 1 < chart.size() && chart[i].test &&
      chart[i + 1].test) {
    for (const SignInterval& side : {chart[i], chart[i + 1]}) {
      s.around.push_back(test_value_of(shown_value(round_shown(*side.test)), side.slope));
    }
  }
  s.by_sign_change = by_sign && !s.around.empty();
  if (!s.by_sign_change) {
    s.second = worked_value_of("f\u2033", e.derivatives[2], p.x, name.place, p.curvature);
  }
  s.y = worked_value_of("f", e.derivatives[0], p.x, name.place, p.y);
  s.point = {name.data_name, name.letter, s.x, shown_value(p.y)};
  // An extreme point where f is 0 is f's double zero.
  if (s.kind != StationaryKind::Saddle && compare(p.y.value, Rational{}) == 0) {
    if (const std::optional<std::size_t> zero = double_zero_index(e)) {
      s.zero = listed_zero_name(*zero, e.zeros.zeros.size());
    }
  }
  return s;
}

// a x² + b x = 0 solved by factoring out x, as a textbook does rather than the p-q formula
// with q = 0; false where b/a is too long to write exactly.
bool factored(const Examination& e, SlopeFactoring& w) {
  const ExactPolynomial& slope = e.derivatives[1];
  if (slope.c[0].sign() != 0 || slope.c[1].sign() == 0 || slope.c[2].sign() == 0) return false;
  if (e.points.size() != 2) return false;
  const ShownTerm a = shown_term(slope.c[2], 2);
  const ShownTerm b = shown_term(slope.c[1], 1);
  const ShownTerm ratio = shown_term(slope.c[1] / slope.c[2], 0);
  if (!a.coefficient.works_exactly || !b.coefficient.works_exactly ||
      !ratio.coefficient.works_exactly) {
    return false;
  }
  w.equation = {a, b};
  w.factor = {a.coefficient, 1};
  w.rest = {shown_term(one(), 1), ratio};
  return true;
}

// f′'s p-q line, where it writes every one of its numbers exactly and its solutions are the
// stationary points (none where the radicand is below 0).
std::optional<PqLine> slope_line_of(const Examination& e) {
  if (!e.slope_working) return std::nullopt;
  const QuadraticWorking& w = *e.slope_working;
  if (e.points.empty() != (w.radicand.sign() < 0)) return std::nullopt;
  const ExactPolynomial& slope = e.derivatives[1];
  return slope_pq_line_of(
      w, {shown_term(slope.c[2], 2), shown_term(slope.c[1], 1), shown_term(slope.c[0], 0)},
      e.points.empty() ? nullptr : &e.points.back().x);
}

}  // namespace

ExtremaSolution extrema_of(const Examination& e, const DerivativesSolution& derivatives) {
  ExtremaSolution s;
  const ExactPolynomial& slope = e.derivatives[1];
  if (slope.c[0].sign() == 0 && slope.c[1].sign() == 0 && slope.c[2].sign() == 0) return s;
  s.cubic = e.ends.degree == 3;
  s.no_saddle = s.cubic && e.points.size() == 2;
  s.saddle_only = e.points.size() == 1 && e.points.front().kind == PointKind::Undecided;
  s.sign_change = notation().sufficient == Settings::Sufficient::SignChange;
  for (std::size_t i = 0; i < e.points.size(); ++i) s.points.push_back(stationary_of(e, i));
  if (s.saddle_only) s.square = squared_slope_of(e.derivatives[1]);
  if (factored(e, s.factored)) {
    s.method = ExtremaSolution::Method::Factored;
  } else if (std::optional<PqLine> pq = slope_line_of(e)) {
    s.method = ExtremaSolution::Method::Pq;
    s.pq = std::move(*pq);
    s.listed = e.points.size() == 2;  // a double solution is said in the line
  } else if (!e.slope_working && slope.c[1].sign() != 0) {
    s.method = ExtremaSolution::Method::Linear;
    s.linear = linear_working_of(slope.c[1], slope.c[0], e.points.front().x);
  } else {
    s.slope = derivatives.first;
    s.method =
        e.points.empty() ? ExtremaSolution::Method::NoSolution : ExtremaSolution::Method::Listed;
    s.listed = !e.points.empty();
  }
  return s;
}

}  // namespace kurve

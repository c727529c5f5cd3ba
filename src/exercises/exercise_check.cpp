// The promises, each read off the exact facts or the solution's records.
#include "exercises/exercise_check.hpp"

#include <algorithm>

namespace kurve {
namespace {

bool is_cubic(ExerciseKind kind) {
  return kind != ExerciseKind::Pq && kind != ExerciseKind::Quadratic;
}

// x as a fraction, where it is one: a surd of a whole square is (p-q's 2 ± √9).
std::optional<Rational> fraction_of(const ExactReal& x) {
  switch (x.kind) {
    case ExactReal::Kind::Fraction:
      return x.fraction;
    case ExactReal::Kind::Surd:
      return x.surd.as_fraction();
    case ExactReal::Kind::Zero:
      break;
  }
  return std::nullopt;
}

// A whole number or a fraction of a denominator at most `denominator`.
bool small(const ExactReal& x, int denominator) {
  const std::optional<Rational> fraction = fraction_of(x);
  return fraction && fraction->denominator() <= BigInteger(denominator);
}

// The coefficients: whole or halves within the range, 0 exactly where the kind needs it.
bool nice_coefficients(ExerciseKind kind, const ExactPolynomial& f, const NiceRanges& ranges) {
  const Rational half{BigInteger(1), BigInteger(2)};
  for (int k = 0; k < 4; ++k) {
    const Rational& c = f.c[k];
    if (!(c / half).is_whole() || absolute(c) > Rational(BigInteger(ranges.coefficient))) {
      return false;
    }
    const bool zero = c.sign() == 0;
    switch (kind) {
      case ExerciseKind::Factoring:
        if (zero != (k == 0) && k != 1) return false;
        break;
      case ExerciseKind::Pq:
      case ExerciseKind::Quadratic:
        if (zero != (k == 3)) return false;
        break;
      case ExerciseKind::Division:
      case ExerciseKind::DoubleZero:
      case ExerciseKind::Saddle:
      case ExerciseKind::Approximation:
        if (zero) return false;
        break;
    }
  }
  return true;
}

// The method as the solution's record names it, the page's data-method.
AxesMethod method_of(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::Factoring:
      return AxesMethod::Factoring;
    case ExerciseKind::Pq:
    case ExerciseKind::Quadratic:
      return AxesMethod::Pq;
    case ExerciseKind::Division:
    case ExerciseKind::DoubleZero:
    case ExerciseKind::Saddle:
      return AxesMethod::Division;
    case ExerciseKind::Approximation:
      break;
  }
  return AxesMethod::Approximation;
}

// The zeros: how many, how often each counts, and what numbers they are.
bool nice_zeros(ExerciseKind kind, const Examination& e, int denominator) {
  const std::vector<Zero>& zeros = e.zeros.zeros;
  int counted = 0;
  int most = 0;
  bool rational = true;
  bool none_rational = true;
  bool roots = true;
  for (const Zero& zero : zeros) {
    counted += zero.multiplicity;
    most = std::max(most, zero.multiplicity);
    rational = rational && small(zero.x, denominator);
    const bool fraction = fraction_of(zero.x).has_value();
    none_rational = none_rational && !fraction;
    roots = roots && zero.x.kind == ExactReal::Kind::Surd && !fraction;
  }
  if (e.zeros.set != ZeroSet::Listed) return false;
  switch (kind) {
    case ExerciseKind::Factoring:
      return counted == 3 && rational;
    case ExerciseKind::Pq:
      return zeros.size() == 2 && roots;
    case ExerciseKind::Quadratic:
      return zeros.size() == 2 && rational;
    case ExerciseKind::Division:
      return zeros.size() == 3 && rational;
    case ExerciseKind::DoubleZero:
      return zeros.size() == 2 && most == 2 && rational;
    case ExerciseKind::Saddle:
      return rational;
    case ExerciseKind::Approximation:
      break;
  }
  // Each between two whole numbers, where f changes its sign.
  const std::vector<ZeroEnclosure>& enclosures = e.zero_working.enclosures;
  for (const ZeroEnclosure& enclosure : enclosures) {
    if (enclosure.status != ZeroEnclosure::Status::Enclosed || enclosure.decimals != 0) {
      return false;
    }
  }
  return none_rational && enclosures.size() == zeros.size();
}

// The stationary points: a Tiefpunkt and a Hochpunkt, each at a nice x; a parabola's vertex,
// or a cubic's one, a saddle point.
bool nice_extrema(ExerciseKind kind, const Examination& e, int denominator) {
  const std::size_t count = is_cubic(kind) && kind != ExerciseKind::Saddle ? 2 : 1;
  if (e.points.size() != count) return false;
  for (const ExaminedPoint& point : e.points) {
    if (!small(point.x.value, denominator)) return false;
  }
  return count == 1 || e.points[0].kind != e.points[1].kind;
}

}  // namespace

bool nice_facts(ExerciseKind kind, const Examination& e, const NiceRanges& ranges) {
  if (!e.finite || e.cut || !nice_coefficients(kind, e.derivatives[0], ranges) ||
      !nice_zeros(kind, e, ranges.denominator) || !nice_extrema(kind, e, ranges.denominator)) {
    return false;
  }
  return !is_cubic(kind) || (small(e.inflection_x.value, ranges.denominator) &&
                             small(e.inflection_y.value, ranges.inflection_denominator));
}

bool nice_solution(ExerciseKind kind, const Examination& e, const Solution& solution) {
  if (!solution.finite || solution.cut || solution.axes.method != method_of(kind) ||
      solution.axes.zeros_are != AxesSolution::Zeros::Listed ||
      solution.axes.zeros.size() != e.zeros.zeros.size() ||
      solution.extrema.points.size() != e.points.size()) {
    return false;
  }
  for (const StationarySolution& point : solution.extrema.points) {
    if ((point.kind == StationaryKind::Saddle) != (kind == ExerciseKind::Saddle)) return false;
  }
  if (kind == ExerciseKind::Approximation &&
      solution.axes.enclosures.size() != e.zero_working.enclosures.size()) {
    return false;
  }
  // W written exactly: its numbers short enough for the text to show them as fractions
  // (solution/exactness.hpp); the zeros' and the extreme points' small denominators are.
  const InflectionSolution& w = solution.inflection;
  if (!is_cubic(kind)) return w.kind != InflectionSolution::Kind::Turns;
  return w.kind == InflectionSolution::Kind::Turns && w.w.x.writes_exactly && w.w.y.writes_exactly;
}

bool offered(ExerciseKind kind, const Examination& examination, const Solution& solution,
             const NiceRanges& ranges) {
  return nice_facts(kind, examination, ranges) && nice_solution(kind, examination, solution);
}

}  // namespace kurve

// The report's points as the graph marks them: the same slots, names and order as the report.
#include "graph/marked_points.hpp"

#include <cassert>
#include <cmath>

#include "markup/number_text.hpp"

namespace kurve {
namespace {

// The report's names for one stationary point, by its kind.
struct Names {
  std::string_view minimum;
  std::string_view maximum;
};

// The two slots of one stationary point.
struct Slots {
  Point maximum;
  Point minimum;
};

constexpr Names kOnlyPoint{.minimum = "T", .maximum = "H"};
constexpr Names kFirstPoint{.minimum = "T1", .maximum = "H1"};
constexpr Names kSecondPoint{.minimum = "T2", .maximum = "H2"};

// As the report prints one stationary point: undecided is not marked, a minimum is, and the
// maximum is the fallback for any other kind.
void add_stationary(MarkedPoints& marked, PointKind kind, Names names, Slots slots) {
  switch (kind) {
    case PointKind::Undecided:
      return;
    case PointKind::Minimum:
      add_point(marked, {MarkKind::Minimum, names.minimum, slots.minimum});
      return;
    case PointKind::Maximum:
      break;
  }
  add_point(marked, {MarkKind::Maximum, names.maximum, slots.maximum});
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
  const ExtremaResult& extrema = analysis.extrema;
  MarkedPoints marked;
  switch (extrema.count) {
    case RootCount::One:
      add_stationary(marked, extrema.kind1, kOnlyPoint,
                     {.maximum = extrema.h1, .minimum = extrema.t1});
      break;
    case RootCount::Two:
      add_stationary(marked, extrema.kind1, kFirstPoint,
                     {.maximum = extrema.h1, .minimum = extrema.t1});
      add_stationary(marked, extrema.kind2, kSecondPoint,
                     {.maximum = extrema.h2, .minimum = extrema.t2});
      break;
    case RootCount::None:
    case RootCount::Everywhere:
      break;
  }
  if (analysis.inflection.count == RootCount::One) {
    add_point(marked, {MarkKind::Inflection, "W", analysis.inflection.w});
  }
  return marked;
}

MarkedPoints marked_points(const Analysis& analysis, const Examination& examination,
                           MarkTexts& texts) {
  MarkedPoints marked = marked_points(analysis);
  if (!examination.finite) return marked;
  static constexpr std::string_view kZeroNames[] = {"N1", "N2", "N3"};
  const std::vector<Zero>& zeros = examination.zeros.zeros;
  for (std::size_t i = 0; i < zeros.size() && i < 3; ++i) {
    texts.zero_digits[i] = data_digits(zeros[i].shown);
    texts.zero_values[i] = relation(rounded_number(zeros[i].shown));
    add_point(marked, {MarkKind::Zero,
                       kZeroNames[i],
                       {zero_position(zeros[i]), 0.0},
                       texts.zero_digits[i],
                       texts.zero_values[i]});
  }
  texts.intercept_value = relation(coefficient_number(analysis.coefficients.a0));
  add_point(
      marked,
      {MarkKind::Intercept, "Sy", {0.0, analysis.coefficients.a0}, {}, texts.intercept_value});
  return marked;
}

}  // namespace kurve

// The report's points as the graph marks them: the same slots, names and order as the report.
#include "graph/marked_points.hpp"

#include <cassert>
#include <cmath>
#include <iterator>
#include <utility>

#include "markup/number_text.hpp"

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
      add_point(marked, {MarkKind::Minimum, kMinimumNames[number], p.point, {}, {}, p.number});
      return;
    case PointKind::Maximum:
      break;
  }
  add_point(marked, {MarkKind::Maximum, kMaximumNames[number], p.point, {}, {}, p.number});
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
  MarkedPoints marked = marked_points(analysis);
  if (!examination.finite) return marked;
  // The report's points, "=" or "≈" as the examination proved their digits.
  for (std::size_t i = 0; i < marked.count; ++i) {
    MarkedPoint& p = marked.points[i];
    const PrintedPoint& printed = p.kind == MarkKind::Inflection ? examination.inflection
                                  : p.number == 2                ? examination.second
                                                                 : examination.first;
    texts.where[i] = "x " + relation(printed_number(p.point.x, printed.x_exact)) + " und y " +
                     relation(printed_number(p.point.y, printed.y_exact));
    p.where = texts.where[i];
  }
  // A point with its words, kept in the text of its place.
  const auto add = [&](MarkedPoint point, std::string where) {
    if (marked.count < kMostMarkedPoints) {
      texts.where[marked.count] = std::move(where);
      point.where = texts.where[marked.count];
    }
    add_point(marked, point);
  };
  static constexpr std::string_view kZeroNames[] = {"N1", "N2", "N3"};
  static_assert(std::size(kZeroNames) == most_marked(MarkKind::Zero));
  const std::vector<Zero>& zeros = examination.zeros.zeros;
  for (std::size_t i = 0; i < zeros.size() && i < std::size(kZeroNames); ++i) {
    texts.zero_digits[i] = data_digits(zeros[i].shown);
    add({MarkKind::Zero, kZeroNames[i], {zero_position(zeros[i]), 0.0}, texts.zero_digits[i]},
        "x " + relation(rounded_number(zeros[i].shown)));
  }
  add({MarkKind::Intercept, "Sy", {0.0, analysis.coefficients.a0}},
      "y " + relation(coefficient_number(analysis.coefficients.a0)));
  return marked;
}

}  // namespace kurve

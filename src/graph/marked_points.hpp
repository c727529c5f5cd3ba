// The points of the report that the graph marks, named as the report names them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "facts/examination.hpp"
#include "report/analysis.hpp"
#include "solution/point_names.hpp"

namespace kurve {

// What a marked point is. Its German words for screen readers come from here, never from
// its name.
enum class MarkKind {
  Minimum,     // a Tiefpunkt of the report
  Maximum,     // a Hochpunkt of the report
  Saddle,      // a Sattelpunkt, which the report leaves undecided and the discussion names S
  Inflection,  // the report's Wendepunkt
  Zero,        // a Nullstelle
  Intercept,   // where the curve meets the y-axis
};

// The report's own points and the saddle point, which is its Wendepunkt: drawn over the others
// and deciding the window first.
constexpr bool is_report_point(MarkKind kind) {
  switch (kind) {
    case MarkKind::Minimum:
    case MarkKind::Maximum:
    case MarkKind::Saddle:
    case MarkKind::Inflection:
      return true;
    case MarkKind::Zero:
    case MarkKind::Intercept:
      break;
  }
  return false;
}

// The most points of a kind the graph marks.
constexpr std::size_t most_marked(MarkKind kind) {
  switch (kind) {
    case MarkKind::Minimum:
    case MarkKind::Maximum:
      return 2;  // two stationary points, each a minimum or a maximum
    case MarkKind::Saddle:
    case MarkKind::Inflection:
      return 1;
    case MarkKind::Zero:
      return 3;  // a cubic has at most three
    case MarkKind::Intercept:
      return 1;
  }
  return 0;
}

// Room for every point the graph may mark; the curve is split at each of them as well. A
// point beyond it is refused by an assertion (the tests' build keeps assertions).
inline constexpr std::size_t kMostMarkedPoints =
    most_marked(MarkKind::Minimum) + most_marked(MarkKind::Maximum) +
    most_marked(MarkKind::Saddle) + most_marked(MarkKind::Inflection) +
    most_marked(MarkKind::Zero) + most_marked(MarkKind::Intercept);

// "Tiefpunkt", "Hochpunkt", "Sattelpunkt", "Wendepunkt", "Nullstelle" or "Schnittpunkt mit
// der y-Achse".
std::string_view kind_words(MarkKind kind);

// One point the graph marks, by its data name: "T", "H", "T1", "H1", "T2", "H2" or "W" for
// the report's, "S" for a saddle point, "N1" to "N3" for the zeros, "Sy" where the curve
// meets the y-axis.
struct MarkedPoint {
  MarkKind kind;
  std::string_view name;
  Point point;
  // Its name as the discussion writes it (solution/point_names.hpp): the letter and what is
  // lowered after it, "T" and "", "N" and "2", "S" and "y" for Sy.
  std::string_view letter = {};
  std::string_view index = {};
  // The first point before it in the list that is the same point exactly, -1 for none: the
  // graph names the two once, "T = N₂".
  int same_as = -1;
  // The digits the page's data shows for it, as the discussion's: the exact point's, rounded
  // as the report rounds ("-1.732051"); empty where f's coefficients are not all finite, and
  // the report's digits stand.
  std::string_view x_digits = {};
  std::string_view y_digits = {};
  // Where it lies in the page's words, "=" before exact digits and "≈" before rounded ones:
  // "x = 1 und y = −2", for a zero "x ≈ −1.732051", for Sy "y = 2"; empty where f's
  // coefficients are not all finite.
  std::string_view where = {};
};

// The points of the report in its order (the extreme points, then the inflection point; a
// point the report calls undecided, "nicht moeglich", is not among them), then the zeros in
// ascending order, then Sy.
struct MarkedPoints {
  std::array<MarkedPoint, kMostMarkedPoints> points{};
  std::size_t count = 0;
};

// Adds a point; there must be room for it.
void add_point(MarkedPoints& marked, MarkedPoint point);

// What the points' views hold: their names, digits and where they lie, alive as long as the
// points.
struct MarkTexts {
  PointName names[kMostMarkedPoints];
  std::string x_digits[kMostMarkedPoints];
  std::string y_digits[kMostMarkedPoints];
  std::string where[kMostMarkedPoints];
};

// The points of f as typed, named as the discussion names them: its stationary points (the
// report's extreme points and a saddle point S) in the report's order, W, then f's exact
// zeros and Sy, each with the first before it that is the same point exactly. None where a
// coefficient is not finite, where no picture is drawn.
//   x^3 - 3x     -> T1, H2, W, N1 (-1.732051 | 0), N2 = W, N3 (1.732051 | 0), Sy = W
//   x^3 - 3x^2 + 3x - 1 -> S (1 | 0), W = S, N1 = S (named N), Sy (0 | -1)
MarkedPoints marked_points(const Analysis& analysis, const Examination& examination,
                           MarkTexts& texts);

}  // namespace kurve

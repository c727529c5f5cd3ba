// Everything the curve discussion says about f beyond the report, worked out together from
// f as the student typed it (each coefficient the shortest decimal of its double, exactly):
// one place for every fact of the school's scheme, and for how the report's floating-point
// arithmetic compares with it.
#pragma once

#include <optional>
#include <vector>

#include "exact/decimal_rounding.hpp"
#include "exact/exact_values.hpp"
#include "facts/cubic_formulas.hpp"
#include "facts/curvature.hpp"
#include "facts/end_behaviour.hpp"
#include "facts/monotonicity.hpp"
#include "facts/sign_chart.hpp"
#include "facts/symmetry.hpp"
#include "facts/value_range.hpp"
#include "facts/zero_working.hpp"
#include "facts/zeros.hpp"
#include "report/analysis.hpp"
#include "report/report_points.hpp"

namespace kurve {

// One stationary point of f, where f' is 0, exactly.
struct ExaminedPoint {
  // Minimum where f'' > 0, Maximum where f'' < 0; Undecided where f'' is 0 there as well:
  // for a cubic a saddle point, f' keeps its sign.
  PointKind kind = PointKind::Undecided;
  // As the report numbers its stationary points: 1 and 2, 0 for the only one. The first is
  // the zero of f' with +sqrt of its discriminant, always the minimum; the page's data names
  // a point by it (T1, H2), its text as a textbook does (T, H).
  int number = 0;
  RoundedReal x;
  RoundedReal y;
  RoundedReal curvature;  // f'' there
};

// One stationary point of the report against f's own.
struct ReportLine {
  ReportPoint report;
  // The point of f it stands for, an index into Examination::points; none where the report
  // found another number of points than f has.
  std::optional<std::size_t> truth;
  // The report's kind is f's: "nicht moeglich" is right where f'' is 0 there.
  bool kind_right = false;
  // The digits it prints are the true point's, rounded to six decimals (an undecided line
  // prints none).
  bool digits_right = false;
};

// Where the report's decisions or printed digits differ from f's own: what the discussion
// says once, in plain words.
struct ReportCheck {
  std::vector<ReportLine> lines;  // the report's stationary points, in its order
  bool count_right = true;        // as many stationary points as f has
  bool inflection_right = true;   // W's printed digits are the true ones rounded
  bool right() const;
};

// clang-tidy 14 takes the copy of an array member for a name of its own (__i0).
struct Examination {  // NOLINT(bugprone-reserved-identifier)
  // Every coefficient is a finite double. When not, nothing below is worked out: the
  // discussion says why, step by step.
  bool finite = false;
  // The exact work was more than a run may do (exact_work.hpp): only what needs none is
  // worked out, f's symmetry, its ends and its derivatives, and the discussion says so.
  bool cut = false;
  Symmetry symmetry = Symmetry::None;
  EndBehaviour ends{};
  ZerosResult zeros;
  // The working of the zeros: the p-q formula where the school uses it (Quadratic, FactorX),
  // with the coefficient divided by to leave x² alone; x³ = cube for a pure cube.
  std::optional<PqFormula> pq;
  Rational pq_divisor{BigInteger(1), BigInteger(1)};
  std::optional<Rational> cube;
  ExactPolynomial derivatives[4];     // f as typed, f', f'' and f'''
  std::vector<ExaminedPoint> points;  // f's stationary points, ascending in x
  Monotonicity monotonicity;
  Curvature curvature;
  ValueRange range{};
  ReportCheck report;

  // The numbers the page shows, each rounded once: W, the tangent, the turns of f' and a
  // parabola's lowest or highest value.
  RoundedReal inflection_x;
  RoundedReal inflection_y;
  RoundedReal slope;
  RoundedReal intercept;
  std::vector<RoundedReal> turns;
  RoundedReal range_bound;

  // The working of f's stationary points: f′ = 0 divided for the p-q formula where f′ is
  // quadratic, and the sign chart of f′ with its test values.
  std::optional<QuadraticWorking> slope_working;
  SignChart sign_chart;

  // The zeros of a cubic without a factor x, as a textbook works them out: the candidates
  // tried, the Polynomdivision and its quotient's p-q formula, or the enclosing sign changes.
  ZeroWorking zero_working;
};

// Whether what "%f" prints for printed is truth rounded to six decimals, halves away from
// zero, with the minus sign of a tiny negative: any magnitude, exactly.
//   0.0000004 against 3 * 10^-16 -> true     0.0000004 against -3 * 10^-16 -> false
bool prints_as(double printed, const ExactReal& truth);

// The whole examination. Where the exact work runs out of its budget (exact_work.hpp), it
// stops between two of its parts and leaves the rest as it was: the caller, who set the
// budget, sees that it is spent and takes examine_without_exact_work instead.
//   x^3 - 3x -> symmetric to the origin, zeros -1.732051, 0, 1.732051, T1 (1 | -2), ...
Examination examine(const Analysis& analysis);

// What needs no long arithmetic: finite, symmetry, ends and the derivatives, and cut.
Examination examine_without_exact_work(const Analysis& analysis);

}  // namespace kurve

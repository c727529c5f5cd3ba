// Everything the curve discussion says about f beyond the report, worked out together from
// the very doubles the report analysed: one place for every fact of the school's scheme.
#pragma once

#include <optional>
#include <vector>

#include "analysis/analysis.hpp"
#include "analysis/cubic_formulas.hpp"
#include "analysis/curvature.hpp"
#include "analysis/end_behaviour.hpp"
#include "analysis/exact_values.hpp"
#include "analysis/monotonicity.hpp"
#include "analysis/report_points.hpp"
#include "analysis/shown_value.hpp"
#include "analysis/symmetry.hpp"
#include "analysis/value_range.hpp"
#include "analysis/zeros.hpp"

namespace kurve {

// Whether what the report prints of a point is exactly the true point it stands for (the
// root of f' or f'' of the exact coefficients), and f'' there the true value.
struct PrintedPoint {
  bool x_exact = false;
  bool y_exact = false;
  bool curvature_exact = false;
  std::optional<ExactReal> truth;  // the true x it stands for, where there is one
};

// One stationary point of the report, and what the discussion shows of it.
struct ExaminedPoint {
  ReportPoint report;
  double at = 0.0;  // the report's x
  ShownValue x;
  ShownValue y;             // when decided: f there
  ShownValue curvature;     // f'' there
  bool bends_down = false;  // the report's f'' there is below 0
};

struct Examination {
  // Every coefficient is a finite double. When not, nothing below is worked out: the
  // discussion says why, step by step.
  bool finite = false;
  Symmetry symmetry = Symmetry::None;
  EndBehaviour ends{};
  ZerosResult zeros;
  // The working of the zeros: the p-q formula where the school uses it (Quadratic, FactorX),
  // with the coefficient divided by to leave x² alone; x³ = cube for a pure cube.
  std::optional<PqFormula> pq;
  double pq_divisor = 1.0;
  std::optional<Rational> cube;
  ExactPolynomial derivatives[4];  // f, f', f'' and f''' with exact coefficients
  StationaryPoints stationary;     // the roots of f' as the report found them
  PrintedPoint first;              // the report's first stationary point
  PrintedPoint second;             // its second
  PrintedPoint inflection;         // its W
  Monotonicity monotonicity;
  // The report's extreme points are where f' truly changes its sign, a minimum where f
  // turns from falling to rising: the same number, in the same order.
  bool report_agrees = false;
  Curvature curvature;
  ValueRange range{};

  // What the discussion shows, chosen here so that its writer only writes words.
  std::vector<ExaminedPoint> points;  // the report's stationary points, in its order
  ShownValue inflection_x;            // W, where f turns
  ShownValue inflection_y;
  ShownValue vertex_x;            // a parabola's vertex
  std::vector<ShownValue> turns;  // where f' changes its sign, ascending
  ShownValue range_bound;         // a parabola's lowest or highest value
};

//   x^3 - 3x -> symmetric to the origin, zeros -1.732051, 0, 1.732051, T1 and H2 exact, ...
Examination examine(const Analysis& analysis);

}  // namespace kurve

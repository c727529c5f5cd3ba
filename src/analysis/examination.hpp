// Everything the curve discussion says about f beyond the report, worked out together from
// the very doubles the report analysed: one place for every fact of the school's scheme.
#pragma once

#include <optional>

#include "analysis/analysis.hpp"
#include "analysis/curvature.hpp"
#include "analysis/end_behaviour.hpp"
#include "analysis/exact_values.hpp"
#include "analysis/monotonicity.hpp"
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

struct Examination {
  // Every coefficient is a finite double. When not, nothing below is worked out: the
  // discussion says why, step by step.
  bool finite = false;
  Symmetry symmetry = Symmetry::None;
  EndBehaviour ends{};
  ZerosResult zeros;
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
};

//   x^3 - 3x -> symmetric to the origin, zeros -1.732051, 0, 1.732051, T1 and H2 exact, ...
Examination examine(const Analysis& analysis);

}  // namespace kurve

// The extreme points of the cubic: their analysis and the report section that prints them.
#pragma once

#include <cstdio>

#include "report/cubic.hpp"

namespace kurve {

// What the second-derivative test says about a stationary point.
enum class PointKind {
  Undecided = 0,  // f'' is exactly zero there: no statement possible
  Minimum = 1,    // f'' > 0
  Maximum = 2,    // f'' < 0
};

// The stationary points of f. A point is stored only in the slot of its own kind and
// position; an undecided point is stored nowhere.
struct ExtremaResult {
  RootCount count = RootCount::None;       // solutions of f'(x) = 0
  PointKind kind1 = PointKind::Undecided;  // first point, when count is One or Two
  PointKind kind2 = PointKind::Undecided;  // second point, when count is Two
  Point h1;                                // first point, when a maximum
  Point t1;                                // first point, when a minimum
  Point h2;                                // second point, when a maximum
  Point t2;                                // second point, when a minimum
};

// The roots of f' as the report finds them, before they are classified: x1 is the one with
// +sqrt(D) (or the only one), x2 the one with -sqrt(D); 0 where there is none.
struct StationaryPoints {
  RootCount count = RootCount::None;
  double x1 = 0.0;
  double x2 = 0.0;
};

// Solves f'(x) = 3*a3*x^2 + 2*a2*x + a1 = 0 in the report's order of operations.
StationaryPoints stationary_points(Coefficients f);

// Solves f'(x) = 3*a3*x^2 + 2*a2*x + a1 = 0 and classifies each root by the sign of f''.
// With two roots the first is the one with +sqrt(D), whatever the sign of a3, so the points
// are not ordered by x; in exact arithmetic it is the minimum.
//   x^3 - 3x  -> Two: T1 (1 | -2), H2 (-1 | 2)
//   4 - x^2   -> One: H1 (0 | 4)
//   x^3       -> One: undecided (f'' is exactly 0 at x = -0)
//   x^3 + x   -> None
ExtremaResult analyse_extrema(Coefficients f);

// Writes the report section of the extreme points to out.
void print_extrema(std::FILE* out, const ExtremaResult& result);

}  // namespace kurve

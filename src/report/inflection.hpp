// The inflection point of the cubic: its analysis and the report section that prints it.
#pragma once

#include <cstdio>

#include "report/cubic.hpp"

namespace kurve {

// The root of f''; f''' = 6*a3 is non-zero whenever it exists, so it is always an
// inflection point.
struct InflectionResult {
  RootCount count = RootCount::None;  // solutions of f''(x) = 0
  Point w;                            // the inflection point, when count is One
};

// Solves f''(x) = 6*a3*x + 2*a2 = 0.
//   x^3 - 3x       -> One: W (-0 | 0)
//   a parabola     -> None
//   a line         -> Everywhere
InflectionResult analyse_inflection(Coefficients c);

// Writes the report section of the inflection point to out.
void print_inflection(std::FILE* out, const InflectionResult& result);

}  // namespace kurve

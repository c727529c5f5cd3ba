// How the graph of f is symmetric with respect to the coordinate system, decided exactly.
#pragma once

#include "report/cubic.hpp"

namespace kurve {

enum class Symmetry {
  YAxis,   // f(-x) = f(x): a1 = a3 = 0
  Origin,  // f(-x) = -f(x): a0 = a2 = 0
  Both,    // f = 0
  None,
};

//   x^3 - 3x -> Origin     4 - x^2 -> YAxis     x^3 + 1 -> None
Symmetry symmetry_of(Coefficients f);

}  // namespace kurve

// The builder of the step Symmetrie.
#pragma once

#include "facts/examination.hpp"
#include "solution/symmetry.hpp"

namespace kurve {

// w is W as the step Wendepunkt's record has it (InflectionSolution::w), the point of
// symmetry of a cubic; without exact work (e.cut) neither W nor the vertex is said, and w is
// not read.
//   x^3 - 3x -> Origin, f(−x) = −x³ + 3x, the origin is W
//   x^3 + 1 -> None, W(0 | 1)     x^2 - 2x -> None, the axis x = 1
SymmetrySolution symmetry_of(const Examination& e, const NamedPoint& w);

}  // namespace kurve

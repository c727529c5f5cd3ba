// The builder of the step Symmetrie.
#pragma once

#include "facts/examination.hpp"
#include "solution/symmetry.hpp"

namespace kurve {

// A cubic's point of symmetry is W, named with the step that works it out; without exact
// work (e.cut) neither W nor the vertex is said.
//   x^3 - 3x -> Origin, f(−x) = −x³ + 3x, the origin is W
//   x^3 + 1 -> None, symmetric to W     x^2 - 2x -> None, the axis x = 1
SymmetrySolution symmetry_of(const Examination& e);

}  // namespace kurve

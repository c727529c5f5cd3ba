// The builder of the step Monotonie.
#pragma once

#include "facts/examination.hpp"
#include "solution/monotonicity.hpp"

namespace kurve {

//   x^3 - 3x -> chart x < −1 | −1 | −1 < x < 1 | 1 | x > 1 with f′(−2) = 9 > 0, f′(0) = −3 < 0,
//   f′(2) = 9 > 0, H and T; rising on ]−∞; −1], falling on [−1; 1], rising on [1; ∞[
MonotonicitySolution monotonicity_solution_of(const Examination& e);

}  // namespace kurve

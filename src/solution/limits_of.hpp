// The builder of the step Verhalten im Unendlichen.
#pragma once

#include "facts/examination.hpp"
#include "solution/limits.hpp"

namespace kurve {

// Needs no exact work beyond f's coefficients.
//   x^3 - 3x -> x³, +∞ and −∞     4 - x^2 -> −x², −∞ and −∞     5 -> constant 5
LimitsSolution limits_of(const Examination& e);

}  // namespace kurve

// The builder of the step Ableitungen.
#pragma once

#include "facts/examination.hpp"
#include "solution/derivatives.hpp"

namespace kurve {

// Needs no exact work beyond the coefficients' digits: also where the rest is cut.
//   x^3 - 3x -> f′ 3x² − 3, f″ 6x, f‴ 6
DerivativesSolution derivatives_of(const Examination& e);

}  // namespace kurve

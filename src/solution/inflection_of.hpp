// The builder of the step Wendepunkt.
#pragma once

#include "facts/examination.hpp"
#include "solution/inflection.hpp"

namespace kurve {

//   x^3 - 3x -> turns at 0: f″(x) = 0 ⇔ 6x = 0 ⇔ x = 0, W(0 | 0), right then left bent,
//   t(x) = −3x
InflectionSolution inflection_of(const Examination& e);

}  // namespace kurve

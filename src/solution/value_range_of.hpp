// The builder of the step Wertebereich.
#pragma once

#include "facts/examination.hpp"
#include "solution/value_range.hpp"

namespace kurve {

//   x^3 - 3x -> all reals     x^2 - 2x -> up from −1     4 - x^2 -> down from 4
//   2x + 1 -> all reals, a line of slope 2     5 -> the one value 5
RangeSolution value_range_of(const Examination& e);

}  // namespace kurve

// The step Verhalten im Unendlichen as the model solution says it: the term of the highest
// power and where it takes f at either end, or the one value of a constant.
#pragma once

#include "markup/formula_text.hpp"
#include "solution/pieces.hpp"

namespace kurve {

struct LimitsSolution {
  enum class Tends { PlusInfinity, MinusInfinity };
  bool constant = false;       // f is constant (or 0): its value for every x, at either end too
  ShownValue value;            // that constant
  Term leading{{}, false, 0};  // else: the term of the highest power, which decides
  Tends plus = Tends::PlusInfinity;    // f(x) for x → +∞
  Tends minus = Tends::MinusInfinity;  // f(x) for x → −∞
};

}  // namespace kurve

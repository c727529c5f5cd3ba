// What f does for x -> +inf and x -> -inf: the term of the highest power decides.
#pragma once

#include "report/cubic.hpp"

namespace kurve {

enum class Limit {
  PlusInfinity,   // f(x) -> +inf
  MinusInfinity,  // f(x) -> -inf
  Constant,       // f(x) = a0 for every x
};

struct EndBehaviour {
  int degree;   // of the highest power with a coefficient not 0; -1 for f = 0
  Limit plus;   // for x -> +inf
  Limit minus;  // for x -> -inf
};

//   x^3 - 3x -> +inf, -inf     4 - x^2 -> -inf, -inf     5 -> Constant, Constant
EndBehaviour end_behaviour(Coefficients f);

}  // namespace kurve

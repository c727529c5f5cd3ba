// Where f rises and where it falls: the exact points where f' changes its sign.
#pragma once

#include <vector>

#include "exact/exact_real.hpp"
#include "facts/typed_cubic.hpp"

namespace kurve {

enum class Direction {
  Rising,    // streng monoton steigend
  Falling,   // streng monoton fallend
  Constant,  // f' = 0 everywhere
};

// The intervals between the turns, from -inf to +inf: directions has one more entry than
// turns. A zero of f' without a change of sign (x^3 at 0) is no turn: f rises through it.
struct Monotonicity {
  std::vector<ExactReal> turns;  // ascending
  std::vector<Direction> directions;
};

// f must be finite.
//   x^3 - 3x -> Rising, turn at -1, Falling, turn at 1, Rising
//   x^3      -> Rising
Monotonicity monotonicity_of(const TypedCubic& f);

}  // namespace kurve

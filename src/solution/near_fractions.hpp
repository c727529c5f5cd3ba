// A coefficient the student typed as a simple fraction rounded, 0.333333 for 1/3, as the model
// solution says it: which fraction it is near, that the discussion is of the number typed, and
// the whole multiple of f that the fractions would give.
#pragma once

#include <optional>
#include <vector>

#include "solution/pieces.hpp"

namespace kurve {

struct NearFractionNote {
  // The coefficients near a fraction, in f's descending powers, and their fractions; empty
  // where none is near.
  std::vector<ShownValue> typed;      // 0.333333
  std::vector<ShownValue> fractions;  // 1/3, its form shown
  // With the fractions for the numbers typed, k·f would have whole coefficients and the same
  // x of its zeros, extreme and inflection points: k, the least, and k·f's terms; none where
  // f is a constant or k is beyond 1000.
  std::optional<ShownValue> multiple;
  std::vector<ShownTerm> whole;
  int degree = 0;  // f's: which points it has, for the words
};

}  // namespace kurve

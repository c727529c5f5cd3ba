// The step Wertebereich as the model solution says it: every value, those from a parabola's
// vertex on, or a constant's one, with the reason and the bound.
#pragma once

#include <string>

#include "solution/pieces.hpp"

namespace kurve {

struct RangeSolution {
  enum class Kind {
    AllReals,  // W_f = ℝ: a cubic, or a line
    UpFrom,    // [y_T; ∞[: a parabola opening upwards
    DownFrom,  // ]−∞; y_H]: a parabola opening downwards
    Single,    // {a0}: a constant
  };
  Kind kind = Kind::AllReals;
  bool line = false;  // every value as a line's, by its slope; else as a cubic's
  ShownValue slope;   // the line's slope m, where line
  ShownValue bound;   // the vertex's value or the constant; none for every value
  // The bound is not written exactly: the interval names it and its digits follow, as the
  // monotonicity's intervals name theirs, never "[≈ −1.3·10⁻⁷; ∞[".
  bool named = false;
  std::string name;  // "y_T", "y_H", where named
};

}  // namespace kurve

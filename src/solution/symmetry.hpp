// The step Symmetrie as the model solution says it: f(−x) worked out, the symmetry it shows,
// and what more a cubic's point or a parabola's line of symmetry adds where exact work found
// them.
#pragma once

#include <vector>

#include "markup/formula_text.hpp"
#include "solution/pieces.hpp"

namespace kurve {

struct SymmetrySolution {
  enum class Kind {
    YAxis,   // f(−x) = f(x)
    Origin,  // f(−x) = −f(x)
    Both,    // f = 0
    None,
  };
  // What the step says beyond the axes and the origin.
  enum class Also {
    Nothing,    // no W and no vertex: a line, a constant, or the exact work was spent
    OriginIsW,  // an odd cubic: the origin is its W, one sentence for the one point
    W,          // a cubic: point symmetric to its W, which the step Wendepunkt works out
    Axis,       // a parabola: symmetric to the line through its vertex
  };
  Kind kind = Kind::None;
  std::vector<Term> mirrored;  // f(−x), in descending powers
  Also also = Also::Nothing;
  ShownValue axis;  // the vertex's x, where Also::Axis: the line x = …
};

}  // namespace kurve

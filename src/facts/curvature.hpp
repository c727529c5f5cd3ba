// How f bends on either side of its inflection point, and the tangent there, exactly.
#pragma once

#include "exact/rational.hpp"
#include "facts/typed_cubic.hpp"

namespace kurve {

enum class Bend {
  Left,      // linksgekrümmt: f'' > 0
  Right,     // rechtsgekrümmt: f'' < 0
  Straight,  // f'' = 0: a line or a constant
};

struct Curvature {
  bool turns = false;            // f has an inflection point: a3 is not 0
  Rational x;                    // the inflection point -a2 / (3 a3), when it turns
  Rational y;                    // f there
  Bend before = Bend::Straight;  // left of it, or everywhere when it does not turn
  Bend after = Bend::Straight;   // right of it
  Rational slope;                // the tangent there, t(x) = slope x + intercept, when it turns
  Rational intercept;
};

// f must be finite.
//   x^3 - 3x -> turns at 0: Right, then Left; tangent t(x) = -3x
//   4 - x^2  -> Right everywhere
Curvature curvature_of(const TypedCubic& f);

}  // namespace kurve

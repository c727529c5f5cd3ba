// The step Wendepunkt as the model solution says it: f″ = 0 solved, f‴ there, W worked out,
// the bends on either side, the Wendetangente.
#pragma once

#include <vector>

#include "markup/formula_text.hpp"
#include "solution/pieces.hpp"

namespace kurve {

enum class Bending { Left, Right, Straight };

// t(x) = m·(x − x_W) + y_W = m x + n: worked out where each number writes exactly in a
// working line, else its rounded coefficients alone.
struct TangentSolution {
  bool worked = false;
  WorkedValue slope_worked;  // m = f′(x_W) = …, where worked
  ShownValue slope;          // m, for the result and the page's data
  ShownValue intercept;      // n
  bool slope_zero = false;
  bool intercept_zero = false;
  // The numbers of m·(x − x_W) + y_W, each by its sign and magnitude.
  bool slope_negative = false;
  ShownValue slope_magnitude;
  bool x_negative = false;
  ShownValue x_magnitude;
  bool y_negative = false;
  ShownValue y_magnitude;
};

struct InflectionSolution {
  enum class Kind {
    Straight,  // f″ = 0 for every x: a line, no curvature
    Bent,      // f″ is a constant not 0: bent one way everywhere
    Turns,     // f″ has its zero: W
  };
  Kind kind = Kind::Straight;
  std::vector<Term> second;            // f″, for a constant one
  Bending before = Bending::Straight;  // left of W, or everywhere
  Bending after = Bending::Straight;
  // Where it turns:
  LinearWorking necessary;  // f″(x) = 0 ⇔ …
  bool exact_x = false;     // x_W writes exactly: f‴(2/3), else f‴(x_W)
  ShownValue x;
  // f″ at the whole numbers next to x_W, left and right, its sign the bend's there:
  // "f″(0) = −6 < 0"; none where one of them is too long to put in.
  std::vector<TestValue> bends;
  ShownNumber third;  // f‴
  WorkedValue y;      // f(x_W) = …
  NamedPoint w;
  TangentSolution tangent;
  bool horizontal = false;  // the tangent's slope is 0: W is a saddle point
};

}  // namespace kurve

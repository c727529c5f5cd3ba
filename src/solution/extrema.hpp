// The step Extrempunkte as the model solution says it: f′ = 0 solved (the necessary
// condition), then each stationary point by f″ there (the sufficient condition), a saddle
// point by the sign of f′ either side, and f there.
#pragma once

#include <string>
#include <vector>

#include "markup/formula_text.hpp"
#include "solution/pieces.hpp"
#include "solution/pq_line.hpp"

namespace kurve {

enum class StationaryKind {
  Minimum,  // f″ > 0: Tiefpunkt
  Maximum,  // f″ < 0: Hochpunkt
  Saddle,   // f″ = 0 too, and f′ keeps its sign: Sattelpunkt
};

// f′ at a saddle point as the square it is, which is 0 there alone and keeps its sign:
// "f′(x) = −3·(x − 1)² ≤ 0", "f′(x) = 3x² ≥ 0".
struct SquaredSlope {
  bool written = false;   // each number of it, and so x_S, writes exactly; else it is not said
  bool negative = false;  // f′'s leading coefficient is: "−3·(…)² ≤ 0", else "≥ 0"
  ShownValue magnitude;   // the leading coefficient's, 3a of a typed a, never 1
  bool root = false;      // (x − x_S)², where x_S is not 0; else x²
  LinearFactor at;        // (x − x_S), where root
};

// One stationary point worked out: "f″(x₁) = … > 0 ⇒ Tiefpunkt; f(x₁) = … ⇒ T₁(…)".
struct StationarySolution {
  StationaryKind kind = StationaryKind::Saddle;
  std::string place;   // its place's name: x₁, x₂, or x_T, x_H, x_S for the only one
  ShownValue x;        // its place
  WorkedValue second;  // f″ there, worked out
  // A saddle point's test values left and right of it, f′ keeping its sign: the sign
  // chart's two intervals around it; none where one of them has no test value.
  std::vector<TestValue> around;
  // Decided by f′'s sign change around it, its test values `around` (Settings::Sufficient::
  // SignChange), not by f″ (second unset); by f″ where a side has no test value.
  bool by_sign_change = false;
  WorkedValue y;     // f there, worked out
  NamedPoint point;  // T₁(…), its data name T1
  // The double zero it is, as the zero list names it ("zugleich die doppelte Nullstelle N₂"):
  // an extreme point on the x-axis; empty for the others.
  std::string zero;
};

// a x² + b x = 0 by factoring out x: "3x² − 6x = 0 ⇔ 3x·(x − 2) = 0 ⇔ x = 0 oder x = 2".
struct SlopeFactoring {
  std::vector<ShownTerm> equation;  // a x², b x
  ShownTerm factor;                 // a x
  std::vector<ShownTerm> rest;      // x, b/a
};

struct ExtremaSolution {
  // How f′(x) = 0 is solved.
  enum class Method {
    Constant,    // f′ = 0 for every x: f is constant, no extreme points
    Factored,    // a x² + b x = 0: x factored out, where b/a writes exactly
    Pq,          // by the p-q formula, where each of its numbers writes exactly
    Linear,      // b x + c = 0
    Listed,      // the solutions' digits alone, where the working's numbers are too long
    NoSolution,  // f′ is a constant not 0, or a quadratic without a zero whose p-q numbers
                 // are too long: "… = 0 hat keine Lösung."
  };
  Method method = Method::Constant;
  std::vector<Term> slope;  // f′, where the equation is written as it is (Listed, NoSolution)
  SlopeFactoring factored;
  PqLine pq;
  LinearWorking linear;
  // The stationary points' places listed after the working, "x₁ = …, x₂ = …": the digits
  // where no working writes (Listed), and the p-q formula's two solutions.
  bool listed = false;
  // f is a cubic, which might have a saddle point: where f′ has no zero, "f hat keine
  // Extrempunkte und keine Sattelpunkte."
  bool cubic = false;
  // "f hat keine Extrempunkte." after the saddle point, f′'s only zero.
  bool saddle_only = false;
  // The saddle point's f′ as a square, where saddle_only and each of its numbers writes
  // exactly.
  SquaredSlope square;
  // "Sattelpunkte: keine." after a cubic's minimum and maximum.
  bool no_saddle = false;
  bool sign_change = false;  // the sufficient condition is f′'s sign change (Settings)
  std::vector<StationarySolution> points;  // ascending in x
};

}  // namespace kurve

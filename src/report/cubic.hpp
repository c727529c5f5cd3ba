// The model of the cubic: its coefficients, a point of its graph, and f, f' and f'' at x.
#pragma once

namespace kurve {

// f(x) = a0 + a1*x + a2*x^2 + a3*x^3. Any coefficient may be zero: parabolas, lines and
// constants are analysed by the same rules.
struct Coefficients {
  double a0;  // constant term
  double a1;  // of x
  double a2;  // of x^2
  double a3;  // of x^3
};

// A point of the graph; (0, 0) until an analysis assigns it.
struct Point {
  double x = 0.0;
  double y = 0.0;
};

// How many solutions an equation f'(x) = 0 or f''(x) = 0 has.
enum class RootCount {
  None = 0,
  One = 1,
  Two = 2,         // only f'(x) = 0 can have two
  Everywhere = 3,  // the derivative is zero for every x; reported like None
};

// f(x) as ((a1*x + a0) + (a2*x)*x) + ((a3*x)*x)*x, rounded after every operation. The
// results are compared with zero exactly and printed to six decimals, so this order is part
// of the answer: Horner's scheme would give other last bits.
//   {0, -3, 0, 1} at x = 1 -> -2
double evaluate_cubic(Coefficients c, double x);

// f'(x) as ((3*a3)*x + 2*a2)*x + a1, rounded after every operation: the slope the graph
// draws its tangents with.
//   {0, -3, 0, 1} at x = 2 -> 9
double first_derivative(Coefficients f, double x);

// f''(x) as (2*a2) + ((6*a3)*x), rounded after every operation.
//   {0, 0.12, 0.6, 1} at x = -0.2 -> exactly 0
double second_derivative(Coefficients c, double x);

}  // namespace kurve

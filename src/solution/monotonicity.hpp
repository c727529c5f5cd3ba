// The step Monotonie as the model solution says it: the sign chart of f′ with its test
// values, why f turns where it does, and the intervals where f rises or falls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solution/pieces.hpp"

namespace kurve {

// A stationary point's place as a bound of an interval: its value where it writes exactly,
// else its name (x₁, x_T), whose digits then stand once beside the chart.
struct IntervalBound {
  bool exact = false;
  ShownValue x;
  std::string name;
};

// One column between two zeros of f′ (or beyond the outer ones).
struct ChartInterval {
  std::optional<IntervalBound> low;   // none towards −∞
  std::optional<IntervalBound> high;  // none towards +∞
  bool rising = false;                // f′ > 0 on it, else f′ < 0
  // f′ at its test value, where the test value writes exactly in the chart.
  std::optional<TestValue> test;
};

// A zero of f′ between two columns, f′ = 0 there, and the point f has there.
struct ChartZero {
  IntervalBound place;
  std::string letter;  // T, H or S
};

// The sign chart of f′: rows x, f′(x) and f.
struct SignChartSolution {
  std::vector<ChartInterval> intervals;  // one more than zeros
  std::vector<ChartZero> zeros;          // ascending
  // The places the chart names rather than writes, with their digits: "Dabei ist x₁ ≈ …".
  std::vector<IntervalBound> named;
};

// Why f turns where it does, the sentence after the chart.
enum class TurnReason {
  BothTurns,  // f′ changes its sign at both extreme points
  OneTurn,    // at the one extreme point
  NoChange,   // f′ is 0 at a saddle point but keeps its sign
  NoZero,     // f′ has no zero
};

// "streng monoton steigend auf ]−∞; −1]", and its data.
struct MonotonicInterval {
  std::optional<IntervalBound> low;   // none for −∞
  std::optional<IntervalBound> high;  // none for +∞; neither: on ℝ
  bool rising = false;
  std::string from;  // the page's data: "-inf" or the bound's digits
  std::string to;    // "+inf" or the bound's digits
};

struct MonotonicitySolution {
  bool constant = false;  // f′ = 0 for every x: neither rising nor falling strictly
  SignChartSolution chart;
  TurnReason reason = TurnReason::NoZero;
  Argument saddle;  // the saddle point's place, for "f′(x_S) = 0, aber …" (NoChange)
  std::vector<MonotonicInterval> intervals;
};

}  // namespace kurve

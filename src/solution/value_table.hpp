// The step Wertetabelle as the model solution says it: x in steps over the interval the graph
// is drawn in on squared paper, and f(x) for each, for drawing the graph by hand.
#pragma once

#include <cstdint>
#include <vector>

#include "solution/shown_value.hpp"

namespace kurve {

// The x range of the graph on squared paper, as its lines give it (src/graph/paper_scale.hpp):
// from first to last times a square of digit · 10^exponent, digit 1, 2 or 5. The graph's room
// decides it; the page's output passes it in, so that the table covers what the paper shows.
//   x^3 - 3x -> -6 to 6 times 5 · 10^-1: [−3; 3]
struct DrawingInterval {
  std::int64_t first = 0;
  std::int64_t last = 0;
  int digit = 1;
  int exponent = 0;
};

struct ValueTableSolution {
  bool drawn = false;  // the graph is drawn on squared paper; else no table
  ShownValue from;     // the interval
  ShownValue to;
  ShownValue step;  // between two x: 1, 2 or 5 · 10^k, 0.5 or 1 for a school function
  std::vector<ShownValue> x;
  std::vector<ShownValue> y;  // f(x) as a table writes it: its digits, or rounded after "≈"
};

}  // namespace kurve

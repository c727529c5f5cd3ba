// What the report's analyses find for f, worked out together in the report's order.
#pragma once

#include "report/cubic.hpp"
#include "report/extrema.hpp"
#include "report/inflection.hpp"

namespace kurve {

// The coefficients the run read and what the report says of them. Everything the report,
// the graph and the tools show of f comes from one of these.
struct Analysis {
  Coefficients coefficients;
  ExtremaResult extrema;
  InflectionResult inflection;
};

// analyse_extrema, then analyse_inflection, as the report runs them.
//   x^3 - 3x  -> T1 (1 | -2), H2 (-1 | 2), W (-0 | 0)
inline Analysis analyse(Coefficients f) {
  // A braced list is evaluated left to right: the extreme points first, as the report has it.
  return {f, analyse_extrema(f), analyse_inflection(f)};
}

}  // namespace kurve

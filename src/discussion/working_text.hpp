// The working a solution sheet writes between an equation and its result, as the solution's
// records have decided it: the p-q line, and a number after "=" or "≈" in a working.
#pragma once

#include "discussion/writing.hpp"
#include "solution/pq_line.hpp"

namespace kurve {

// "= −4", "= 2/3", or "≈ −3.000003" where v is written rounded: a p and a q of the p-q
// formula.
void is_or_about(Markup& out, const ShownValue& v);

// The p-q line as its record says it: the zeros' line, or f′'s.
void write_pq_line(Markup& out, const PqLine& line);

}  // namespace kurve

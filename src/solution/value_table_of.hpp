// The builder of the step Wertetabelle.
#pragma once

#include <optional>

#include "facts/examination.hpp"
#include "solution/value_table.hpp"

namespace kurve {

// x in steps of 1, 2 or 5 · 10^k over the interval, the largest that gives at least 7 of them
// (the next larger where that gives more than 13), at its multiples; nothing where no graph is
// drawn.
//   x^3 - 3x on [−3; 3]     -> x = −3, −2, …, 3; f(x) = −18, −2, 2, 0, −2, 2, 18
//   x^3 - 2x^2 - x + 1 on [−2; 3.5] -> x = −2, −1.5, …, 3.5
// Filled in place, s as default-constructed: a record moved into the Solution costs the page's
// program the code of the move.
void value_table_of(const Examination& e, const std::optional<DrawingInterval>& interval,
                    ValueTableSolution& s);

}  // namespace kurve

// Must not compile: the discussion's writers write the solution's records, never the exact
// numbers behind them: no rounding, no exact arithmetic, no exact form in a writer.
#include "exact/rational.hpp"

// Must not compile: how the page writes knows numbers only as they will stand, never the exact
// numbers behind them.
#include "exact/rational.hpp"

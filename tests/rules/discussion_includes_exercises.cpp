// Must not compile: the discussion writes one function's solution and knows nothing of the
// class set above it, which takes its writers.
#include "exercises/exercise_set.hpp"

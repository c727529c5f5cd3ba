// Must not compile: the model solution is the same for every reader; the class set reads it,
// never the other way.
#include "exercises/exercise_set.hpp"

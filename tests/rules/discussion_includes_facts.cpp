// Must not compile: the discussion's writers read the model solution, not the cubic's facts:
// what the solution says is decided in its room.
#include "facts/examination.hpp"

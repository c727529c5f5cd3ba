// Must not compile: the graph shares what the text says through the solution room's records
// (the points' names), never through the discussion's writers.
#include "discussion/writing.hpp"

// Must not compile: the model solution knows nothing of the pictures drawn from it: the graph
// takes the points' names from the solution room, never the other way round.
#include "graph/marked_points.hpp"

// Must not compile: the console program's report knows nothing of the cubic's exact facts, so
// a call of examine() in its analyses fails here, not only when the console program links.
#include "facts/examination.hpp"

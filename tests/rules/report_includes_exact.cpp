// Must not compile: the console program's report knows nothing of the page's exact numbers.
#include "exact/rational.hpp"

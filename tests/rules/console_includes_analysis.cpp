// Must not compile: the console room knows nothing of the analysis above it.
#include "analysis/cubic.hpp"

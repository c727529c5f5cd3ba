// Must not compile: the console room knows nothing of the report above it.
#include "report/cubic.hpp"

// Must not compile: the exact numbers know nothing of the report's cubic.
#include "report/cubic.hpp"

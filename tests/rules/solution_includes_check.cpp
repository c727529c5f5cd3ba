// Must not compile: the model solution knows nothing of the check of a student's answers
// above it.
#include "check/check.hpp"

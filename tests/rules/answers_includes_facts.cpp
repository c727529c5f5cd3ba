// Must not compile: the reader of answers is part of the exact core: it reads what a student
// typed into exact numbers and knows nothing of f's facts, which the check compares them with.
#include "facts/examination.hpp"

// Must not compile: the check compares answers with f's facts and the model solution's
// records, never with the discussion's HTML.
#include "discussion/discussion.hpp"

// Must not compile: the report's room knows nothing of the dialogue above it.
#include "dialogue/dialogue.hpp"

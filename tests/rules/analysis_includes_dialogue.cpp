// Must not compile: the analysis room knows nothing of the dialogue above it.
#include "dialogue/dialogue.hpp"

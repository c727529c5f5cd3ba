// Must not compile: the graph room knows nothing of the dialogue above it.
#include "dialogue/dialogue.hpp"

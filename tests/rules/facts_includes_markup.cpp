// Must not compile: the cubic's facts know nothing of how the page writes them.
#include "markup/markup.hpp"

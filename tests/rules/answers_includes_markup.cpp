// Must not compile: the reader of answers reads; how the page writes is not its concern.
#include "markup/markup.hpp"

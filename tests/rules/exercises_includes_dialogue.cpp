// Must not compile: the class set is made from its request alone; the page's program, which
// reads the request from its arguments and sends the set, is above it.
#include "dialogue/page_output.hpp"

// Must not compile: the exact numbers know nothing of the cubic's facts above them.
#include "facts/typed_cubic.hpp"

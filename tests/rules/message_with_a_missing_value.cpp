// Must not compile: two "%f" but one value.
#include "console/message_writer.hpp"

void write_point(std::FILE* out) {
  kurve::write_message(out, "Tiefpunkt T(%f | %f)\n", 1.0);
}

// Must not compile: no "%f" but one value.
#include "console/message_writer.hpp"

void write_prompt(std::FILE* out) {
  kurve::write_message(out, "Bitte geben Sie a0 ein:\n", 1.0);
}

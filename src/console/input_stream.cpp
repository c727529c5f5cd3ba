#include "console/input_stream.hpp"

namespace kurve {

void discard_line(InputStream& in) {
  int c = next_char(in);
  while (c != '\n' && c != EOF) c = next_char(in);
}

}  // namespace kurve

// The one stop of the exact arithmetic. Standard error, not the page: the student sees the
// page's own sentence for a program that stopped.
#include "exact/exact_stop.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <initializer_list>

namespace kurve {

// One write(2) of the whole line, not stdio: stdio's writers are called through function
// pointers, and in WebAssembly Asyncify must then assume that each function that may stop
// here may also wait for input, and instruments them all (some 9 KB of the page).
void exact_stop(const char* what) {
  char line[160];
  std::size_t length = 0;
  for (const char* part : {"exact arithmetic: ", what}) {
    for (; *part != '\0' && length + 1 < sizeof line; ++part) line[length++] = *part;
  }
  line[length++] = '\n';
  // Nothing is left to do where standard error is gone.
  [[maybe_unused]] const auto written = write(2, line, static_cast<unsigned>(length));
  std::abort();
}

}  // namespace kurve

#pragma once

#include <cstdio>
#include <string>

#include "console/input_stream.hpp"

namespace kurve::test_support {

// Reads everything still pending in `in`, taken-back characters first: what a read or a
// run left for the next one.
inline std::string unread_input(InputStream& in) {
  std::string rest;
  for (int c = next_char(in); c != EOF; c = next_char(in)) rest += static_cast<char>(c);
  return rest;
}

}  // namespace kurve::test_support

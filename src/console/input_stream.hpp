#pragma once

#include <cstdio>

#include "console/unlocked_getc.hpp"

namespace kurve {

// Characters from a FILE, with room to hand back the few characters that a number's
// look-ahead read but did not use ("1e+x" reads "e+x" before it knows the exponent is
// missing). ungetc promises only one, so the stream keeps its own.
struct InputStream {
  std::FILE* file;
  int taken_back[3] = {};  // a stack: the last one taken back is the next one read
  int taken_back_count = 0;
};

// The next character as an unsigned char value, or EOF.
inline int next_char(InputStream& in) {
  if (in.taken_back_count > 0) return in.taken_back[--in.taken_back_count];
  return unlocked_getc(in.file);
}

// Makes c the next character read. A reader takes back only the characters it read last
// within one call, so at most three are ever held (see number_reader.cpp).
inline void take_back(InputStream& in, int c) {
  in.taken_back[in.taken_back_count++] = c;
}

// Skips blanks, tabs, line ends, carriage returns, vertical tabs and form feeds, and returns
// the first other character (or EOF), which it has consumed.
int skip_white_space(InputStream& in);

// Reads up to and including the next line end, or to the end of input.
void discard_line(InputStream& in);

}  // namespace kurve

// The characters the program reads: a C stream, with room to hand back a look-ahead.
#pragma once

#include <cassert>
#include <cstdio>
#include <span>

#include "console/unlocked_getc.hpp"

namespace kurve {

// The most characters a reader ever takes back at once: a failed exponent gives back the
// letter, its sign and the character after the sign ("1e+x"); a failed number gives back
// the stopping character, a point and a sign ("-.x"). A read takes back only the last
// characters it has itself read, each of them either from the file or off this stack, so
// the stack never holds more than one read gives back.
inline constexpr int kTakeBackCapacity = 3;

// Characters from a FILE, with room to hand back the few characters that a number's
// look-ahead read but did not use ("1e+x" reads "e+x" before it knows the exponent is
// missing). ungetc promises only one, so the stream keeps its own.
struct InputStream {
  std::FILE* file;
  int taken_back[kTakeBackCapacity] = {};  // a stack: the last one taken back is read next
  int taken_back_count = 0;
};

// The characters taken back and not yet read again, the next one to be read last.
inline std::span<const int> taken_back(const InputStream& in) {
  return {in.taken_back, static_cast<std::size_t>(in.taken_back_count)};
}

// The next character as an unsigned char value, or EOF.
inline int next_char(InputStream& in) {
  if (in.taken_back_count > 0) return in.taken_back[--in.taken_back_count];
  return unlocked_getc(in.file);
}

// Makes c the next character read; at most kTakeBackCapacity may wait at once (checked in
// debug and sanitizer builds).
inline void take_back(InputStream& in, int c) {
  assert(in.taken_back_count < kTakeBackCapacity && "take-back stack full");
  in.taken_back[in.taken_back_count++] = c;
}

// Skips blanks, tabs, line ends, carriage returns, vertical tabs and form feeds, and returns
// the first other character (or EOF), which it has consumed.
int skip_white_space(InputStream& in);

// Reads up to and including the next line end, or to the end of input.
void discard_line(InputStream& in);

}  // namespace kurve

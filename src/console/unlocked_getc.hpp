// The one place where C libraries differ: taking a byte from a stream without its lock.
#pragma once

#include <cstdio>

namespace kurve {

// The next byte of file as an unsigned char value, or EOF, without taking the stream's
// lock: the program has one thread, and skipping blanks is its hot loop. The one thing
// about input that C libraries spell differently, so it is said here and nowhere else.
inline int unlocked_getc(std::FILE* file) {
#if defined(_WIN32)
  return _getc_nolock(file);
#else
  return getc_unlocked(file);
#endif
}

}  // namespace kurve

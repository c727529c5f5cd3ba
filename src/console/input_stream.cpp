// The two long loops of reading: skipping white space, and discarding the rest of a line.
#include "console/input_stream.hpp"

namespace kurve {

namespace {

bool is_white_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

// Both loops below may run over megabytes: they empty the few taken-back characters first,
// so that what remains is the C library's own buffered getc and one test a character.
int skip_white_space(InputStream& in) {
  while (in.taken_back_count > 0) {
    const int c = in.taken_back[--in.taken_back_count];
    if (!is_white_space(c)) return c;
  }
  std::FILE* const file = in.file;  // a local: the library's stores cannot alias it
  int c = unlocked_getc(file);
  while (is_white_space(c)) c = unlocked_getc(file);
  return c;
}

void discard_line(InputStream& in) {
  while (in.taken_back_count > 0) {
    const int c = in.taken_back[--in.taken_back_count];
    if (c == '\n' || c == EOF) return;
  }
  std::FILE* const file = in.file;
  int c = unlocked_getc(file);
  while (c != '\n' && c != EOF) c = unlocked_getc(file);
}

}  // namespace kurve

#include "console/input_stream.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/memory_files.hpp"
#include "support/unread_input.hpp"

namespace kurve {
namespace {

// Characters a reader took back come before the file's, and a taken-back line end or end of
// input ends the line just as one read from the file does.
TEST(InputStream, DiscardLineStopsAtTheFirstLineEndOrEndOfInput) {
  const struct {
    const char* catches;
    std::initializer_list<int> taken_back;  // in the order they will be read again
    const char* file;
    const char* left;
  } cases[] = {
      {"line end in the file missed", {}, "rest\nnext", "next"},
      {"taken-back characters ignored", {'x', '\n'}, "rest\nnext", "rest\nnext"},
      {"taken-back end of input read past", {EOF}, "more", "more"},
      {"file read before the taken-back characters", {'a', 'b'}, "c\nnext", "next"},
      {"byte 0xFF taken for the end of input", {}, "1 \xff\nnext", "next"},
      {"end of input without a line end never reached", {}, "1 ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    kurve::test_support::InputFile file(c.file);
    InputStream in{file.get()};
    for (auto it = std::rbegin(c.taken_back); it != std::rend(c.taken_back); ++it) {
      take_back(in, *it);
    }
    discard_line(in);
    EXPECT_EQ(kurve::test_support::unread_input(in), c.left);
  }
}

// Bytes come as unsigned char values: 0xFF is 255, not the -1 of EOF.
TEST(InputStream, ReadsEveryByteAsItsUnsignedValue) {
  kurve::test_support::InputFile file("\xff\x80 ");
  InputStream in{file.get()};
  EXPECT_EQ(next_char(in), 0xff);
  EXPECT_EQ(next_char(in), 0x80);
  EXPECT_EQ(skip_white_space(in), EOF);
}

// The stack has kTakeBackCapacity slots and no check in release builds; a reader that took
// back more would write past them. Debug and sanitizer builds stop it instead.
TEST(InputStream, StopsATakeBackBeyondTheCapacity) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build; make test and sanitizer builds check it";
#else
  InputStream in{nullptr};
  for (int i = 0; i < kTakeBackCapacity; ++i) take_back(in, 'x');
  EXPECT_DEATH(take_back(in, 'x'), "take-back stack full");
#endif
}

}  // namespace
}  // namespace kurve

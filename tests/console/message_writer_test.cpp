#include "console/message_writer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/memory_files.hpp"

namespace kurve {
namespace {

TEST(MessageWriter, ReplacesEachConversionWithTheNextValue) {
  const struct {
    const char* format;
    std::initializer_list<double> values;
    const char* text;
  } cases[] = {
      {"Bitte geben Sie a0 ein:\n", {}, "Bitte geben Sie a0 ein:\n"},
      {"Tiefpunkt T(%f | %f)\n", {1.0, -2.0}, "Tiefpunkt T(1.000000 | -2.000000)\n"},
      {"%f + %f*x\n", {-0.0, -3.0}, "0.000000 + -3.000000*x\n"},
      {"%f%f", {0.5, 0.0078125}, "0.5000000.007813"},
  };
  for (const auto& c : cases) {
    kurve::testing::OutputCapture out;
    write_message(out.get(), c.format, c.values);
    EXPECT_EQ(out.text(), c.text);
  }
}

// A prompt must be visible before the read that follows it blocks, also on a pipe, where
// the C library buffers fully.
TEST(MessageWriter, FlushesEveryMessage) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::FILE* out = fdopen(fds[1], "w");
  ASSERT_NE(out, nullptr);
  write_message(out, "Bitte geben Sie a0 ein:\n");
  char buffer[64] = {};
  const ssize_t got = read(fds[0], buffer, sizeof buffer);
  std::fclose(out);
  close(fds[0]);
  EXPECT_EQ(std::string(buffer, got > 0 ? got : 0), "Bitte geben Sie a0 ein:\n");
}

}  // namespace
}  // namespace kurve

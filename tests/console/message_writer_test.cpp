#include "console/message_writer.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/memory_files.hpp"

namespace kurve {
namespace {

// Each format is checked at compile time, so each case is its own call.
TEST(MessageWriter, ReplacesEachConversionWithTheNextValue) {
  using Write = void (*)(std::FILE*);
  const struct {
    const char* catches;
    Write write;
    const char* text;
  } cases[] = {
      {"text without conversions changed",
       [](std::FILE* out) { write_message(out, "Bitte geben Sie a0 ein:\n"); },
       "Bitte geben Sie a0 ein:\n"},
      {"values taken out of order",
       [](std::FILE* out) { write_message(out, "Tiefpunkt T(%f | %f)\n", 1.0, -2.0); },
       "Tiefpunkt T(1.000000 | -2.000000)\n"},
      {"minus sign on zero, or text between conversions lost",
       [](std::FILE* out) { write_message(out, "%f + %f*x\n", -0.0, -3.0); },
       "0.000000 + -3.000000*x\n"},
      {"adjacent conversions merged, or the C library's rounding used",
       [](std::FILE* out) { write_message(out, "%f%f", 0.5, 0.0078125); }, "0.5000000.007813"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    kurve::test_support::OutputCapture out;
    c.write(out.get());
    EXPECT_EQ(out.text(), c.text);
  }
}

// A prompt must be visible before the read that follows it blocks, also where the C library
// buffers fully (a pipe, a file). A second, independent reader of the same file sees only
// what was flushed; it cannot block, so a missing flush fails the test at once.
TEST(MessageWriter, FlushesEveryMessage) {
  const std::string path = ::testing::TempDir() + "kurve_flush_test.txt";
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(std::setvbuf(out, nullptr, _IOFBF, 4096), 0);
  write_message(out, "Bitte geben Sie a0 ein:\n");

  std::FILE* seen = std::fopen(path.c_str(), "rb");
  ASSERT_NE(seen, nullptr);
  char buffer[64] = {};
  const std::size_t got = std::fread(buffer, 1, sizeof buffer, seen);
  std::fclose(seen);
  std::fclose(out);
  std::remove(path.c_str());
  EXPECT_EQ(std::string(buffer, got), "Bitte geben Sie a0 ein:\n");
}

}  // namespace
}  // namespace kurve

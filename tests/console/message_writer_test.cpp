#include "console/message_writer.hpp"

#include <gtest/gtest.h>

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

// Reading streams: however long a line, the program holds no more than the number being
// read, so its memory stays flat and its time grows with the input, not faster.
#include <gtest/gtest.h>

#include <string>

#include "support/child_process.hpp"
#include "support/report_texts.hpp"

namespace kurve {
namespace {

using kurve::testing::ChildProcess;
using kurve::testing::kCubicReport;

// The peak the kernel reports includes the forked test process as it was before exec, so
// the measured figure is an upper bound of the program's own.
constexpr long kPeakLimitKib = 8L * 1024;
constexpr std::size_t kMiB = std::size_t{1024} * 1024;

struct Measured {
  int status;
  std::string output;
  long peak_kib;
  double cpu_seconds;
};

// Runs the program on `before`, then `filler` repeated to `filler_bytes`, then `after`,
// generated on the fly.
Measured run(const std::string& before, char filler, std::size_t filler_bytes,
             const std::string& after) {
  ChildProcess program(KURVE_PROGRAM, {}, {});
  program.send(before);
  const std::string chunk(kMiB, filler);
  for (std::size_t sent = 0; sent < filler_bytes; sent += chunk.size()) {
    program.send(std::string_view(chunk).substr(0, filler_bytes - sent));
  }
  program.send(after);
  program.close_input();
  const int status = program.wait_for_exit(120000);
  return {status, program.output(), program.peak_resident_kib(), program.cpu_seconds()};
}

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class Streaming : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef KURVE_SANITIZE
    GTEST_SKIP() << "sanitizers keep shadow memory; the peak says nothing there";
#endif
  }
};

TEST_F(Streaming, HoldsNoMoreThanTheNumberBeingRead) {
  const struct {
    const char* what;
    std::string before;
    char filler;
    std::size_t bytes;
    std::string after;
    std::string report;
  } cases[] = {
      {"64 MiB of blanks before a number", "", ' ', 64 * kMiB, "0 -3 0 1\n\n", kCubicReport},
      {"64 MiB of empty lines before a number", "", '\n', 64 * kMiB, "0 -3 0 1\n\n", kCubicReport},
      {"64 MiB of rest of line thrown away by the wait", "0 -3 0 1", 'x', 64 * kMiB, "\n\n",
       kCubicReport},
      {"a number with a million digits", "1", '0', 1000000, "e-1000000 -3 0 1\n\n",
       "Die Parabel: f(x) = 1.000000 + -3.000000*x + 0.000000*x*x + 1.000000*x*x*x\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Measured m = run(c.before, c.filler, c.bytes, c.after);
    EXPECT_EQ(m.status, 0);
    if (c.report == kCubicReport) {
      EXPECT_TRUE(ends_with(m.output, c.report)) << m.output;
    } else {
      EXPECT_NE(m.output.find(c.report), std::string::npos) << m.output;
    }
    EXPECT_LT(m.peak_kib, kPeakLimitKib);
    std::printf("%s: peak %ld KiB, %.3f s\n", c.what, m.peak_kib, m.cpu_seconds);
  }
}

// Four times the input may cost about four times the time; quadratic work would cost
// sixteen. The bound leaves room for a noisy machine.
TEST_F(Streaming, TakesTimeInProportionToTheInput) {
  const struct {
    const char* what;
    std::string before;
    char filler;
    std::string after;
    std::size_t small;
  } cases[] = {
      {"blanks", "", ' ', "0 -3 0 1\n\n", 16 * kMiB},
      {"digits", "1", '0', "e-4000000 -3 0 1\n\n", 1000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Measured small = run(c.before, c.filler, c.small, c.after);
    const Measured large = run(c.before, c.filler, 4 * c.small, c.after);
    EXPECT_LT(large.cpu_seconds, 8 * small.cpu_seconds + 0.05)
        << small.cpu_seconds << " s, then " << large.cpu_seconds << " s";
  }
}

}  // namespace
}  // namespace kurve

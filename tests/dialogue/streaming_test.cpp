// Reading streams: however long a line, the program holds no more than the number being
// read, so its memory stays flat. (That its work grows with the input and not faster is
// counted in instructions by make check-cost: times would depend on the machine.)
#include <gtest/gtest.h>

#include <string>

#include "support/child_process.hpp"
#include "support/program_command.hpp"
#include "support/report_texts.hpp"

namespace kurve {
namespace {

using kurve::test_support::ChildProcess;
using kurve::test_support::kClosing;
using kurve::test_support::kCubicReport;

// The peak the kernel reports includes the forked test process as it was before exec, so
// the measured figure is an upper bound of the program's own.
constexpr long kPeakLimitKib = 8L * 1024;
constexpr std::size_t kMiB = std::size_t{1024} * 1024;

struct Measured {
  int status;
  std::string output;
  long peak_kib;
};

// An input generated on the fly: `before`, then `filler` repeated `bytes` times, then `after`.
struct StreamedInput {
  const char* what;
  std::string before;
  char filler;
  std::size_t bytes;
  std::string after;
};

Measured run(const StreamedInput& input) {
  ChildProcess program({.command = kurve::test_support::program_command()});
  constexpr int kTimeout = 60000;  // ms for each piece; megabytes take milliseconds
  EXPECT_TRUE(program.send(input.before, kTimeout));
  const std::string chunk(kMiB, input.filler);
  for (std::size_t sent = 0; sent < input.bytes; sent += chunk.size()) {
    EXPECT_TRUE(program.send(std::string_view(chunk).substr(0, input.bytes - sent), kTimeout));
  }
  EXPECT_TRUE(program.send(input.after, kTimeout));
  program.close_input();
  const int status = program.wait_for_exit(120000);
  return {status, program.output(), program.peak_resident_kib()};
}

class Streaming : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef KURVE_SANITIZE
    GTEST_SKIP() << "sanitizers keep shadow memory; the peak says nothing there";
#endif
    if (!kurve::test_support::kEmulator.empty()) {
      GTEST_SKIP() << "under an emulator, its own memory would be measured";
    }
  }
};

TEST_F(Streaming, HoldsNoMoreThanTheNumberBeingRead) {
  // f(x) = 1 - 3x + x^3, read from a million-digit 1.
  const std::string report_of_one_minus_three_x =
      "Die Parabel: f(x) = 1.000000 + -3.000000*x + 0.000000*x*x + 1.000000*x*x*x\n"
      "hat die folgenden Extrempunkte:\n"
      "1. Tiefpunkt T1(1.000000 | -1.000000)\n"
      "2.Hochpunkt H2(-1.000000 | 3.000000)\n"
      "Fuer die Wendepunkte gilt::\n"
      "Wendepunkt W(0.000000 | 1.000000)\n" +
      kClosing;
  const struct {
    StreamedInput input;
    std::string report;
  } cases[] = {
      {{"64 MiB of blanks before a number", "", ' ', 64 * kMiB, "0 -3 0 1\n\n"}, kCubicReport},
      {{"64 MiB of empty lines before a number", "", '\n', 64 * kMiB, "0 -3 0 1\n\n"},
       kCubicReport},
      {{"64 MiB of rest of line thrown away by the wait", "0 -3 0 1", 'x', 64 * kMiB, "\n\n"},
       kCubicReport},
      {{"a number with a million digits", "1", '0', 1000000, "e-1000000 -3 0 1\n\n"},
       report_of_one_minus_three_x},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.what);
    const Measured m = run(c.input);
    EXPECT_EQ(m.status, 0);
    EXPECT_TRUE(m.output.ends_with(c.report)) << m.output;
    EXPECT_LT(m.peak_kib, kPeakLimitKib);
    std::printf("%s: peak %ld KiB\n", c.input.what, m.peak_kib);
  }
}

}  // namespace
}  // namespace kurve

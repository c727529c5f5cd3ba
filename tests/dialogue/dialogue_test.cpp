// The dialogue on memory files: what a run prints and what input it leaves unread. Whole runs
// of the built program belong in tests/transcripts, console behaviour in program_test.cpp
// (README, "Where a new case goes").
#include "dialogue/dialogue.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_files.hpp"
#include "support/report_texts.hpp"
#include "support/unread_input.hpp"

namespace kurve {
namespace {

using kurve::test_support::InputFile;
using kurve::test_support::kAllPrompts;
using kurve::test_support::kCubicReport;
using kurve::test_support::kGreeting;
using kurve::test_support::OutputCapture;
using kurve::test_support::report_of_nothing;

const std::string kGreetingAndPrompts = kGreeting + kAllPrompts;

struct Outcome {
  int status;
  std::string output;
  std::string unread;  // input the run left behind
};

Outcome run_with(const std::string& input) {
  InputFile in(input);
  OutputCapture out;
  Console console{{in.get()}, out.get()};
  Outcome run;
  run.status = run_dialogue(console);
  // Read from the console's own stream, which holds the characters the run took back, and not from
  // the file.
  run.unread = kurve::test_support::unread_input(console.in);
  run.output = out.text();
  return run;
}

TEST(Dialogue, ReportsTheCubicOfTheWorkedExample) {
  // One answer per line, all on one line, and blank lines mixed with CRLF must give the same run.
  // The last two line ends close the line of the final answer and stand for the ENTER that ends
  // the run, so nothing stays unread.
  for (const char* input : {"0\n-3\n0\n1\n\n", "0 -3 0 1\n\n", "\n\n0\n\n-3\n0\r\n1\r\n\n"}) {
    SCOPED_TRACE(input);
    const Outcome run = run_with(input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, kGreetingAndPrompts + kCubicReport);
    EXPECT_EQ(run.unread, "");
  }
}

TEST(Dialogue, WaitDiscardsTheRestOfTheLineThenTakesOneLineEnd) {
  const Outcome run = run_with("0\n-3\n0\n1 und noch etwas\n\nnaechste Zeile\n");
  EXPECT_EQ(run.output, kGreetingAndPrompts + kCubicReport);
  EXPECT_EQ(run.unread, "naechste Zeile\n");
}

// A failed read does not consume what stopped it, so the reads after it fail at the same place: in
// "1,5" a0 is 1 and the comma leaves a1, a2 and a3 at 0. The polynomials here are at most linear
// and so have no extreme or inflection points, which is why report_of_nothing fits them all.
TEST(Dialogue, FailedReadsLeaveZeroAndTheReportFollows) {
  const struct {
    const char* input;
    const char* echo;
  } cases[] = {
      {"1,5\n", "Die Parabel: f(x) = 1.000000 + 0.000000*x + 0.000000*x*x + 0.000000*x*x*x\n"},
      {"5\n2x\n", "Die Parabel: f(x) = 5.000000 + 2.000000*x + 0.000000*x*x + 0.000000*x*x*x\n"},
      {"", "Die Parabel: f(x) = 0.000000 + 0.000000*x + 0.000000*x*x + 0.000000*x*x*x\n"},
      {"abc\n", "Die Parabel: f(x) = 0.000000 + 0.000000*x + 0.000000*x*x + 0.000000*x*x*x\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const Outcome run = run_with(c.input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, kGreetingAndPrompts + report_of_nothing(c.echo));
  }
}

TEST(Dialogue, EchoesNegativeCoefficientsAfterTheFixedPlusSigns) {
  OutputCapture out;
  // The minus goes from a true zero but stays on -0.0000001, although its six decimals are zeros
  // too.
  print_polynomial(out.get(), {-1.0, -0.0, 2.5, -0.0000001});
  EXPECT_EQ(out.text(),
            "Die Parabel: f(x) = -1.000000 + 0.000000*x + 2.500000*x*x + -0.000000*x*x*x\n");
}

}  // namespace
}  // namespace kurve

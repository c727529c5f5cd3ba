#include "dialogue/dialogue.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_files.hpp"

namespace kurve {
namespace {

using kurve::testing::InputFile;
using kurve::testing::OutputCapture;

constexpr const char* kGreetingAndPrompts =
    "Dieses Programm berechnet die Extrempunkte und die Wendepunkte\n"
    "der Parabel: f(x) = a0*x  + a1*x + a2*x*x + a3f*x*x*x\n"
    "Bitte geben Sie a0 ein:\n"
    "Bitte geben Sie a1 ein:\n"
    "Bitte geben Sie a2 ein:\n"
    "Bitte geben Sie a3 ein:\n";

constexpr const char* kClosing = "\n\nBitte Programm beenden mit ENTER\n";

const std::string kCubicReport =
    std::string(kGreetingAndPrompts) +
    "Die Parabel: f(x) = 0.000000 + -3.000000*x + 0.000000*x*x + 1.000000*x*x*x\n"
    "hat die folgenden Extrempunkte:\n"
    "1. Tiefpunkt T1(1.000000 | -2.000000)\n"
    "2.Hochpunkt H2(-1.000000 | 2.000000)\n"
    "Fuer die Wendepunkte gilt::\n"
    "Wendepunkt W(0.000000 | 0.000000)\n" +
    kClosing;

const std::string kNothingFoundReport =
    "hat die folgenden Extrempunkte:\n"
    "Es gibt keine Extrempunkte\n"
    "Fuer die Wendepunkte gilt::\n"
    "Es gibt keine Wendepunkte\n" +
    std::string(kClosing);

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
  for (int c = next_char(console.in); c != EOF; c = next_char(console.in)) {
    run.unread += static_cast<char>(c);
  }
  run.output = out.text();
  return run;
}

TEST(Dialogue, ReportsTheCubicOfTheWorkedExample) {
  for (const char* input : {"0\n-3\n0\n1\n\n", "0 -3 0 1\n\n", "\n\n0\n\n-3\n0\r\n1\r\n\n"}) {
    SCOPED_TRACE(input);
    const Outcome run = run_with(input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, kCubicReport);
    EXPECT_EQ(run.unread, "");
  }
}

TEST(Dialogue, WaitDiscardsTheRestOfTheLineThenTakesOneLineEnd) {
  const Outcome run = run_with("0\n-3\n0\n1 und noch etwas\n\nnaechste Zeile\n");
  EXPECT_EQ(run.output, kCubicReport);
  EXPECT_EQ(run.unread, "naechste Zeile\n");
}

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
    EXPECT_EQ(run.output, kGreetingAndPrompts + std::string(c.echo) + kNothingFoundReport);
  }
}

TEST(Dialogue, EchoesNegativeCoefficientsAfterTheFixedPlusSigns) {
  OutputCapture out;
  print_polynomial({-1.0, -0.0, 2.5, -0.0000001}, out.get());
  EXPECT_EQ(out.text(),
            "Die Parabel: f(x) = -1.000000 + 0.000000*x + 2.500000*x*x + -0.000000*x*x*x\n");
}

}  // namespace
}  // namespace kurve

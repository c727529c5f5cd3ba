// The built program, driven through pipes as a user at a console would drive it.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/child_process.hpp"
#include "support/program_command.hpp"
#include "support/report_texts.hpp"

namespace kurve {
namespace {

using kurve::test_support::ChildProcess;
using kurve::test_support::kAllPrompts;
using kurve::test_support::kCubicReport;
using kurve::test_support::kGreeting;
using kurve::test_support::prompt;
using kurve::test_support::report_of_nothing;

// ms for output that is due: a deadline that turns a hang into a failure, generous for
// sanitizer builds and a loaded machine.
constexpr int kArrival = 60000;
constexpr int kPatience = 300;  // ms of silence that show the program waits for input

// The echo line of f(x) = -3x, which has neither extreme points nor an inflection point.
constexpr const char* kEchoOfMinusThreeX =
    "Die Parabel: f(x) = 0.000000 + -3.000000*x + 0.000000*x*x + 0.000000*x*x*x\n";

ChildProcess start() {
  return ChildProcess({.command = kurve::test_support::program_command()});
}

void expect_clean_exit(ChildProcess& program) {
  EXPECT_EQ(program.wait_for_exit(kArrival), 0);
  EXPECT_EQ(program.error_output(), "");
}

TEST(Program, ShowsEachPromptBeforeWaitingForItsAnswer) {
  ChildProcess program = start();
  const char* answers[] = {"0\n", "-3\n", "0\n", "1\n"};
  std::string expected = kGreeting;
  for (int i = 0; i < 4; ++i) {
    expected += prompt(i);
    ASSERT_TRUE(program.read_until(prompt(i), kArrival)) << program.output();
    EXPECT_EQ(program.output(), expected);
    EXPECT_TRUE(program.waits_quietly(kPatience));
    ASSERT_TRUE(program.send(answers[i], kArrival));
  }
  ASSERT_TRUE(program.read_until(kCubicReport, kArrival)) << program.output();
  EXPECT_EQ(program.output(), expected + kCubicReport);
  EXPECT_TRUE(program.waits_quietly(kPatience)) << "ended without waiting for ENTER";
  ASSERT_TRUE(program.send("\n", kArrival));
  expect_clean_exit(program);
}

TEST(Program, AnswersLaterPromptsFromATypedAheadLine) {
  ChildProcess program = start();
  ASSERT_TRUE(program.read_until(prompt(0), kArrival));
  ASSERT_TRUE(program.send("0 -3 0 1 und Rest der Zeile\n", kArrival));
  ASSERT_TRUE(program.read_until(kCubicReport, kArrival)) << program.output();
  EXPECT_EQ(program.output(), kGreeting + kAllPrompts + kCubicReport);
  EXPECT_TRUE(program.waits_quietly(kPatience)) << "the rest of the line was taken as ENTER";
  ASSERT_TRUE(program.send("\n", kArrival));
  expect_clean_exit(program);
}

TEST(Program, EndsWithoutWaitingWhenInputEndsEarly) {
  ChildProcess program = start();
  ASSERT_TRUE(program.send("0\n-3", kArrival));
  program.close_input();
  expect_clean_exit(program);
  EXPECT_EQ(program.output(), kGreeting + kAllPrompts + report_of_nothing(kEchoOfMinusThreeX));
}

TEST(Program, IgnoresArgumentsAndEnvironment) {
  ChildProcess program({.command = kurve::test_support::program_command(),
                        .arguments = {"--help", "-v", "datei.txt"},
                        .environment = {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8", "HOME=/"}});
  ASSERT_TRUE(program.send("0\n-3.0\n0,0\n1\n\n", kArrival));
  program.close_input();
  expect_clean_exit(program);
  // "0,0" gives a2 = 0 and leaves ",0" for a3, which then stays 0 as well.
  EXPECT_EQ(program.output(), kGreeting + kAllPrompts + report_of_nothing(kEchoOfMinusThreeX));
}

// "kurvendiskussion < /dev/null | true": the reader of standard output is gone before the
// greeting is written. The write raises SIGPIPE and the program ends by it (a shell shows
// status 141), as a program in a pipeline does, writing nothing to standard error: it neither
// goes on writing to nobody nor ends with 0 as though its report had been read.
TEST(Program, EndsBySigpipeWhenTheReaderOfItsOutputIsGone) {
  ChildProcess program(
      {.command = kurve::test_support::program_command(), .output_reader_gone = true});
  program.close_input();
  EXPECT_EQ(program.wait_for_exit(kArrival), -1);
  EXPECT_EQ(program.ending_signal(), SIGPIPE);
  EXPECT_EQ(program.error_output(), "");
}

}  // namespace
}  // namespace kurve

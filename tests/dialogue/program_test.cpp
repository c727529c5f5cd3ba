// The built program, driven through pipes as a user at a console would drive it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child_process.hpp"

namespace kurve {
namespace {

using kurve::testing::ChildProcess;

constexpr int kArrival = 10000;  // ms for output that is due; generous for sanitizer builds
constexpr int kPatience = 300;   // ms of silence that show the program waits for input

constexpr const char* kGreeting =
    "Dieses Programm berechnet die Extrempunkte und die Wendepunkte\n"
    "der Parabel: f(x) = a0*x  + a1*x + a2*x*x + a3f*x*x*x\n";

constexpr const char* kReport =
    "Die Parabel: f(x) = 0.000000 + -3.000000*x + 0.000000*x*x + 1.000000*x*x*x\n"
    "hat die folgenden Extrempunkte:\n"
    "1. Tiefpunkt T1(1.000000 | -2.000000)\n"
    "2.Hochpunkt H2(-1.000000 | 2.000000)\n"
    "Fuer die Wendepunkte gilt::\n"
    "Wendepunkt W(0.000000 | 0.000000)\n"
    "\n\nBitte Programm beenden mit ENTER\n";

std::string prompt(int i) {
  return "Bitte geben Sie a" + std::to_string(i) + " ein:\n";
}

std::string all_prompts() {
  return prompt(0) + prompt(1) + prompt(2) + prompt(3);
}

ChildProcess start(const std::vector<std::string>& arguments = {},
                   const std::vector<std::string>& environment = {}) {
  return ChildProcess(KURVE_PROGRAM, arguments, environment);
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
    program.send(answers[i]);
  }
  ASSERT_TRUE(program.read_until(kReport, kArrival)) << program.output();
  EXPECT_EQ(program.output(), expected + kReport);
  EXPECT_TRUE(program.waits_quietly(kPatience)) << "ended without waiting for ENTER";
  program.send("\n");
  expect_clean_exit(program);
}

TEST(Program, AnswersLaterPromptsFromATypedAheadLine) {
  ChildProcess program = start();
  ASSERT_TRUE(program.read_until(prompt(0), kArrival));
  program.send("0 -3 0 1 und Rest der Zeile\n");
  ASSERT_TRUE(program.read_until(kReport, kArrival)) << program.output();
  EXPECT_EQ(program.output(), kGreeting + all_prompts() + kReport);
  EXPECT_TRUE(program.waits_quietly(kPatience)) << "the rest of the line was taken as ENTER";
  program.send("\n");
  expect_clean_exit(program);
}

TEST(Program, EndsWithoutWaitingWhenInputEndsEarly) {
  ChildProcess program = start();
  program.send("0\n-3");
  program.close_input();
  expect_clean_exit(program);
  EXPECT_EQ(program.output(),
            kGreeting + all_prompts() +
                "Die Parabel: f(x) = 0.000000 + -3.000000*x + 0.000000*x*x + 0.000000*x*x*x\n"
                "hat die folgenden Extrempunkte:\n"
                "Es gibt keine Extrempunkte\n"
                "Fuer die Wendepunkte gilt::\n"
                "Es gibt keine Wendepunkte\n"
                "\n\nBitte Programm beenden mit ENTER\n");
}

TEST(Program, IgnoresArgumentsAndEnvironment) {
  ChildProcess program =
      start({"--help", "-v", "datei.txt"}, {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8", "HOME=/"});
  program.send("0\n-3.0\n0,0\n1\n\n");
  program.close_input();
  expect_clean_exit(program);
  // "0,0" gives a2 = 0 and leaves ",0" for a3, which then stays 0 as well.
  EXPECT_EQ(program.output(),
            kGreeting + all_prompts() +
                "Die Parabel: f(x) = 0.000000 + -3.000000*x + 0.000000*x*x + 0.000000*x*x*x\n"
                "hat die folgenden Extrempunkte:\n"
                "Es gibt keine Extrempunkte\n"
                "Fuer die Wendepunkte gilt::\n"
                "Es gibt keine Wendepunkte\n"
                "\n\nBitte Programm beenden mit ENTER\n");
}

}  // namespace
}  // namespace kurve

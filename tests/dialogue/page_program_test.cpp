// The browser page's program, natively: the console program's output on standard output,
// the graph, the discussion and the graph on squared paper each on its page channel, all sent
// before the closing prompt is answered.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/child_process.hpp"
#include "support/program_command.hpp"
#include "support/report_texts.hpp"

namespace kurve {
namespace {

using kurve::test_support::ChildProcess;
using kurve::test_support::kAllPrompts;
using kurve::test_support::kCubicReport;
using kurve::test_support::kGreeting;

constexpr int kArrival = 60000;  // ms: a deadline that turns a hang into a failure
constexpr int kPatience = 300;   // ms of silence that show the program waits for input
// The page's channels (src/dialogue/page_channels.hpp).
constexpr int kGraph = 3;
constexpr int kDiscussion = 4;
constexpr int kPaper = 5;
constexpr int kExercises = 7;

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PageProgram, SendsTheGraphsAndTheDiscussionOnTheirChannelsBeforeTheClosingWait) {
  ChildProcess program(
      {.command = test_support::page_program_command(), .channels = {kGraph, kDiscussion, kPaper}});
  ASSERT_TRUE(program.send("0 -3 0 1\n", kArrival));
  ASSERT_TRUE(program.read_until(kCubicReport, kArrival)) << program.output();
  EXPECT_EQ(program.output(), kGreeting + kAllPrompts + kCubicReport);
  // Both are there in full while the program still waits for the closing ENTER.
  ASSERT_TRUE(program.read_channel_until(kGraph, "</svg>\n", kArrival))
      << program.channel_output(kGraph);
  ASSERT_TRUE(program.read_channel_until(kDiscussion, "</section>\n", kArrival))
      << program.channel_output(kDiscussion);
  ASSERT_TRUE(program.read_channel_until(kPaper, "</svg>\n", kArrival))
      << program.channel_output(kPaper);
  EXPECT_TRUE(program.waits_quietly(kPatience));
  EXPECT_EQ(program.channel_output(kGraph), file_text(KURVE_CASES "/cubic.svg"));
  EXPECT_EQ(program.channel_output(kDiscussion), file_text(KURVE_CASES "/cubic.html"));
  EXPECT_EQ(program.channel_output(kPaper), file_text(KURVE_CASES "/cubic.paper.svg"));
  ASSERT_TRUE(program.send("\n", kArrival));
  EXPECT_EQ(program.wait_for_exit(kArrival), 0);
  EXPECT_EQ(program.error_output(), "");
  EXPECT_EQ(program.output(), kGreeting + kAllPrompts + kCubicReport) << "more after the ENTER";
}

// Nobody reads the channels where the page's program runs without a page: the run goes on.
TEST(PageProgram, RunsToItsEndWithoutItsChannels) {
  ChildProcess program({.command = test_support::page_program_command()});
  ASSERT_TRUE(program.send("0 -3 0 1\n\n", kArrival));
  EXPECT_EQ(program.wait_for_exit(kArrival), 0);
  EXPECT_EQ(program.output(), kGreeting + kAllPrompts + kCubicReport);
}

// A class set asked for in the arguments: the set on its channel, and no dialogue, which would
// greet, wait for a0 and never end without input.
TEST(PageProgram, MakesAClassSetInsteadOfTheDialogue) {
  ChildProcess program({.command = test_support::page_program_command(),
                        .arguments = {"--aufgaben=sattel,5,1"},
                        .channels = {kExercises}});
  ASSERT_TRUE(program.read_channel_until(kExercises, "</section>\n", kArrival))
      << program.channel_output(kExercises);
  EXPECT_EQ(program.wait_for_exit(kArrival), 0);
  EXPECT_EQ(program.output(), "");
  EXPECT_EQ(program.error_output(), "");
  std::istringstream golden(file_text(KURVE_CASES "/../exercises/sattel.out"));
  std::string links;
  for (std::string line; std::getline(golden, line);) links += "href=\"#" + line + "\"";
  std::string sent;
  const std::string& html = program.channel_output(kExercises);
  for (std::size_t at = html.find("href=\""); at != std::string::npos;
       at = html.find("href=\"", at + 1)) {
    sent += html.substr(at, html.find('"', at + 6) + 1 - at);
  }
  EXPECT_EQ(sent, links) << "the set's links are not the golden set's";
}

}  // namespace
}  // namespace kurve

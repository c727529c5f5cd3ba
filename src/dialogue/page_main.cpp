// The browser page's program: the console program's run, and after the report what only the
// page shows, each on its channel (page_channels.hpp): the graph of f as SVG and the curve
// discussion as HTML, both before the closing prompt waits.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "dialogue/dialogue.hpp"
#include "dialogue/page_channels.hpp"
#include "dialogue/page_check.hpp"
#include "dialogue/page_output.hpp"
#include "dialogue/page_request.hpp"
#include "exercises/exercise_set_html.hpp"

namespace {

// The page hands over a pasted line of megabytes in a few large reads, not in a thousand
// small ones. Only the size of the reads changes, not what is read.
char input_buffer[64 * 1024];

void send(kurve::PageChannel channel, std::string_view text) {
  const int descriptor = static_cast<int>(channel);
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written <= 0) return;  // nobody reads this channel: the run goes on without it
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// The class set asked for, on its channel: its list and answer key, and with sheets each
// variant's discussion and graph on squared paper in a section.variant-sheets (data-variant)
// of its own, as the page's run writes them.
void send_exercises(const kurve::PageRequest& request) {
  const kurve::ExerciseRequest& asked = *request.exercises;
  const kurve::ExerciseSet set =
      kurve::exercise_set(asked.kind, asked.count, asked.seed, request.settings);
  send(kurve::PageChannel::Exercises, kurve::exercise_set_html(set));
  for (std::size_t i = 0; request.sheets && i < set.exercises.size(); ++i) {
    const kurve::PageOutput page =
        kurve::page_output(set.exercises[i].analysis, kurve::kPageExactWork, request.settings);
    send(kurve::PageChannel::Exercises, "<section class=\"variant-sheets\" data-variant=\"" +
                                            std::to_string(i + 1) + "\">\n" + page.discussion +
                                            page.paper + "</section>\n");
  }
}

}  // namespace

// The arguments are the page's request (page_request.hpp: the class's choices, or a class
// set); the environment is ignored, as in the console program, which ignores its arguments
// too.
int main(int argc, char** argv) {
  const kurve::PageRequest request = kurve::page_request(argc, argv);
  // A class set is made instead of the dialogue, which then neither reads nor writes.
  if (request.exercises) {
    send_exercises(request);
    return 0;
  }
  std::setvbuf(stdin, input_buffer, _IOFBF, sizeof input_buffer);
  if (request.check) {
    kurve::InputStream in{stdin};
    send(kurve::PageChannel::Verdicts,
         kurve::check_answers(in, kurve::kPageExactWork, request.settings));
    return 0;
  }
  kurve::Console console{{stdin}, stdout};
  const kurve::Analysis analysis = kurve::run_report(console);
  const kurve::PageOutput page =
      kurve::page_output(analysis, kurve::kPageExactWork, request.settings);
  send(kurve::PageChannel::Graph, page.graph);
  send(kurve::PageChannel::Discussion, page.discussion);
  send(kurve::PageChannel::Paper, page.paper);
  kurve::wait_for_enter(console);
  return 0;
}

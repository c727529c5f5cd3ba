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

}  // namespace

// The arguments are the page's request (page_request.hpp: the class's choices); the
// environment is ignored, as in the console program, which ignores its arguments too.
int main(int argc, char** argv) {
  const kurve::PageRequest request = kurve::page_request(argc, argv);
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

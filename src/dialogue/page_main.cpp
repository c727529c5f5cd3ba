// The browser page's program: the console program's run, and after the report the graph of
// f as SVG on descriptor 3, which the page shows under the report.
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "dialogue/dialogue.hpp"
#include "graph/graph_svg.hpp"

namespace {

// Apart from standard output, so the report stays exactly what the console program prints.
constexpr int kGraphDescriptor = 3;

// 32 KiB: static, not on the program's small stack.
kurve::SvgText graph;

// The page hands over a pasted line of megabytes in a few large reads, not in a thousand
// small ones. Only the size of the reads changes, not what is read.
char input_buffer[64 * 1024];

void write_all(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written <= 0) return;  // nobody reads the graph: the run goes on without it
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

// Arguments and environment are ignored, as in the console program.
int main() {
  std::setvbuf(stdin, input_buffer, _IOFBF, sizeof input_buffer);
  kurve::Console console{{stdin}, stdout};
  kurve::write_graph(graph, kurve::run_report(console));
  write_all(kGraphDescriptor, graph.view());
  kurve::wait_for_enter(console);
  return 0;
}

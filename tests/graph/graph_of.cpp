// graph_of: reads four numbers as the program reads its coefficients and writes the graph of
// f as SVG, exactly as the browser page's program does. The graph's golden files
// (tests/cases/NAME.svg) are its output, the same bytes on every machine.
#include <cstdio>
#include <string>
#include <string_view>

#include "console/number_reader.hpp"
#include "dialogue/page_output.hpp"
#include "dialogue/page_request.hpp"

// graph_of --paper writes the graph on squared paper instead (tests/cases/NAME.paper.svg); the
// other arguments are the page program's, as for discussion_of.
int main(int argc, char** argv) {
  const bool paper = argc > 1 && std::string_view(argv[1]) == "--paper";
  kurve::InputStream in{stdin};
  double a[4];
  for (double& value : a) value = kurve::read_number(in).value_or(0.0);
  const kurve::Analysis analysis = kurve::analyse({a[0], a[1], a[2], a[3]});
  const kurve::PageOutput page =
      kurve::page_output(analysis, kurve::kPageExactWork, kurve::page_request(argc, argv).settings);
  const std::string& svg = paper ? page.paper : page.graph;
  std::fwrite(svg.data(), 1, svg.size(), stdout);
  return 0;
}

// graph_of: reads four numbers as the program reads its coefficients and writes the graph of
// f as SVG, exactly as the browser page's program does. The graph's golden files
// (tests/cases/NAME.svg) are its output, the same bytes on every machine.
#include <cstdio>
#include <string>

#include "console/number_reader.hpp"
#include "graph/graph_svg.hpp"

int main() {
  kurve::InputStream in{stdin};
  double a[4];
  for (double& value : a) value = kurve::read_number(in).value_or(0.0);
  const kurve::Analysis analysis = kurve::analyse({a[0], a[1], a[2], a[3]});
  const std::string svg = kurve::graph_svg(analysis, kurve::examine(analysis));
  std::fwrite(svg.data(), 1, svg.size(), stdout);
  return 0;
}

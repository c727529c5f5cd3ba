// discussion_of: reads four numbers as the program reads its coefficients and writes the
// curve discussion of f as HTML, exactly as the browser page's program does. The
// discussion's golden files (tests/cases/NAME.html) are its output, the same bytes on
// every machine. Its arguments are the page program's (page_request.hpp): a golden of other
// choices is NAME.in with NAME.settings, the argument that names them.
#include <cstdio>
#include <string>

#include "console/number_reader.hpp"
#include "dialogue/page_output.hpp"
#include "dialogue/page_request.hpp"

int main(int argc, char** argv) {
  kurve::InputStream in{stdin};
  double a[4];
  for (double& value : a) value = kurve::read_number(in).value_or(0.0);
  const kurve::Analysis analysis = kurve::analyse({a[0], a[1], a[2], a[3]});
  const std::string html =
      kurve::page_output(analysis, kurve::kPageExactWork, kurve::page_request(argc, argv).settings)
          .discussion;
  std::fwrite(html.data(), 1, html.size(), stdout);
  return 0;
}

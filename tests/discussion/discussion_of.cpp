// discussion_of: reads four numbers as the program reads its coefficients and writes the
// curve discussion of f as HTML, exactly as the browser page's program does. The
// discussion's golden files (tests/cases/NAME.html) are its output, the same bytes on
// every machine.
#include <cstdio>
#include <string>

#include "console/number_reader.hpp"
#include "dialogue/page_output.hpp"

int main() {
  kurve::InputStream in{stdin};
  double a[4];
  for (double& value : a) value = kurve::read_number(in).value_or(0.0);
  const kurve::Analysis analysis = kurve::analyse({a[0], a[1], a[2], a[3]});
  const std::string html = kurve::page_output(analysis).discussion;
  std::fwrite(html.data(), 1, html.size(), stdout);
  return 0;
}

// Prints the report for every four numbers on standard input, one block per input, so the
// same inputs can be run through builds with and without fused multiply-adds.
#include <cstdio>

#include "console/number_reader.hpp"
#include "dialogue/dialogue.hpp"
#include "report/analysis.hpp"

int main() {
  kurve::InputStream in{stdin};
  for (;;) {
    double a[4];
    for (double& v : a) {
      const auto value = kurve::read_number(in);
      if (!value) return 0;
      v = *value;
    }
    const kurve::Analysis analysis = kurve::analyse({a[0], a[1], a[2], a[3]});
    kurve::print_polynomial(stdout, analysis.coefficients);
    kurve::print_extrema(stdout, analysis.extrema);
    kurve::print_inflection(stdout, analysis.inflection);
  }
}

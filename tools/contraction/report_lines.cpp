// Prints the report for every four numbers on standard input, one block per input, so the
// same inputs can be run through builds with and without fused multiply-adds.
#include <cstdio>

#include "analysis/extrema.hpp"
#include "analysis/inflection.hpp"
#include "console/number_reader.hpp"
#include "dialogue/dialogue.hpp"

int main() {
  kurve::InputStream in{stdin};
  for (;;) {
    double a[4];
    for (double& v : a) {
      const auto value = kurve::read_number(in);
      if (!value) return 0;
      v = *value;
    }
    const kurve::Coefficients f{a[0], a[1], a[2], a[3]};
    kurve::print_polynomial(stdout, f);
    kurve::print_extrema(stdout, kurve::analyse_extrema(f));
    kurve::print_inflection(stdout, kurve::analyse_inflection(f));
  }
}

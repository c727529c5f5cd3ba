// The inflection point: the root of f'', and its report lines.
#include "report/inflection.hpp"

#include "console/message_writer.hpp"

namespace kurve {

InflectionResult analyse_inflection(Coefficients c) {
  const double slope = 6.0 * c.a3;
  const double constant = 2.0 * c.a2;
  InflectionResult result;
  if (slope != 0) {
    result.count = RootCount::One;
    // Negated before the division: a2 = 0 and a3 > 0 give x = -0.
    const double x = (-constant) / slope;
    result.w = {x, evaluate_cubic(c, x)};
  } else if (constant == 0) {
    result.count = RootCount::Everywhere;
  }
  return result;
}

void print_inflection(std::FILE* out, const InflectionResult& result) {
  // Two colons, meant as printed: the report's own text, not a typo to fix.
  write_message(out, "Fuer die Wendepunkte gilt::\n");
  if (result.count == RootCount::One) {
    write_message(out, "Wendepunkt W(%f | %f)\n", result.w.x, result.w.y);
  } else {
    write_message(out, "Es gibt keine Wendepunkte\n");
  }
}

}  // namespace kurve

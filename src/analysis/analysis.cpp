// The report's analyses of f, in the report's order.
#include "analysis/analysis.hpp"

namespace kurve {

Analysis analyse(Coefficients f) {
  // A braced list is evaluated left to right: the extreme points first, as the report has it.
  return {f, analyse_extrema(f), analyse_inflection(f)};
}

}  // namespace kurve

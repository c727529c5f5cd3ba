// The step Ableitungen as the model solution says it: f′, f″ and f‴.
#pragma once

#include <vector>

#include "markup/formula_text.hpp"

namespace kurve {

struct DerivativesSolution {
  // Each in descending powers, with the digits of its coefficients.
  std::vector<Term> first;
  std::vector<Term> second;
  std::vector<Term> third;
};

}  // namespace kurve

// Ableitungen decided: f′, f″ and f‴ as their terms.
#include "solution/derivatives_of.hpp"
#include "solution/working.hpp"

namespace kurve {

DerivativesSolution derivatives_of(const Examination& e) {
  return {polynomial_terms(e.derivatives[1]), polynomial_terms(e.derivatives[2]),
          polynomial_terms(e.derivatives[3])};
}

}  // namespace kurve

// The builder of the step Extrempunkte.
#pragma once

#include "facts/examination.hpp"
#include "solution/derivatives.hpp"
#include "solution/extrema.hpp"

namespace kurve {

//   x^3 - 3x -> Pq, x₁ = −1: f″(x₁) = 6·(−1) = −6 < 0 ⇒ Hochpunkt, H2(−1 | 2); x₂ = 1: T1(1 | −2)
//   x^3 - 3x^2 -> Factored: 3x² − 6x = 0 ⇔ 3x·(x − 2) = 0
//   x^3 -> Pq, x_S = 0: f″(0) = 0, f′(−1) = 3 > 0, f′(1) = 3 > 0 ⇒ S(0 | 0)
// derivatives: the step Ableitungen's, whose f′ stands where the equation is written as it is.
ExtremaSolution extrema_of(const Examination& e, const DerivativesSolution& derivatives);

}  // namespace kurve

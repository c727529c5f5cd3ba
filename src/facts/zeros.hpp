// The zeros of f, exactly: how many, how often each counts, and their digits, decided with
// whole numbers from the very doubles the program read.
#pragma once

#include <vector>

#include "exact/decimal_rounding.hpp"
#include "exact/exact_real.hpp"
#include "facts/rational_zero.hpp"
#include "facts/typed_cubic.hpp"

namespace kurve {

// What the set of zeros is.
enum class ZeroSet {
  None,        // f has no real zero
  Listed,      // one to three zeros, listed
  Everywhere,  // f is 0 for every x
};

// How a school finds them, by the form of f.
enum class ZeroMethod {
  Everywhere,      // f = 0
  Constant,        // f = a0, not 0
  Linear,          // a1 x + a0 = 0
  Quadratic,       // the p-q formula
  FactorX,         // a0 = 0: x (a3 x^2 + a2 x + a1) = 0, then the p-q formula
  FactorXSquared,  // a0 = a1 = 0: x^2 (a3 x + a2) = 0
  PureCube,        // a1 = a2 = 0: x^3 = -a0 / a3
  Division,        // a cubic with a rational zero, found by trying: divided by its linear
                   // factor, the quotient by the p-q formula (every multiple zero is one)
  Approximated,    // a cubic without a rational zero: enclosed, found numerically, its
                   // digits then proven
};

// One zero: where it is, exactly, and how often it counts.
struct Zero {
  ExactReal x;
  int multiplicity;      // 1 einfach, 2 doppelt (a Berührpunkt), 3 dreifach
  RoundedDecimal shown;  // x rounded as the report rounds
};

struct ZerosResult {
  ZeroSet set = ZeroSet::None;
  ZeroMethod method = ZeroMethod::Constant;
  std::vector<Zero> zeros;  // ascending, each once
  // Division and Approximated: the textbook's trial of the candidates, which decided it.
  RationalZeroSearch search;
};

// f's zeros; every coefficient must be finite. The count and the multiplicities come from
// the exact discriminant, the digits from exact signs of f at the halfway points.
//   x^2 - 2x + 1          -> 1, double
//   1 - 3x + 3x^2 - x^3   -> 1, triple
//   -1 + 2000000x         -> 0.0000005 exactly, shown 0.000001
//   x^3 - 3x              -> -1.732051, 0, 1.732051
ZerosResult find_zeros(const TypedCubic& typed);

}  // namespace kurve

// The typed decimals of f's coefficients, as fractions and as whole numbers.
#include "facts/typed_cubic.hpp"

#include <algorithm>
#include <limits>

#include "exact/decimal_rounding.hpp"
#include "exact/typed_decimal.hpp"

namespace kurve {

// Turns each coefficient into its typed decimal, then scales all four by one shared power of ten,
// so that exact equals whole times unit.
TypedCubic::TypedCubic(Coefficients f) : doubles(f) {
  const TypedDecimal typed[4] = {typed_decimal(f.a0), typed_decimal(f.a1), typed_decimal(f.a2),
                                 typed_decimal(f.a3)};
  int lowest = std::numeric_limits<int>::max();
  for (const TypedDecimal& t : typed) {
    if (t.digits != 0) lowest = std::min(lowest, t.exponent);
  }
  // With all four coefficients 0, lowest keeps its start value and unit stays 1.
  if (lowest != std::numeric_limits<int>::max()) unit = decimal_value(false, 1, lowest);
  for (int i = 0; i < 4; ++i) {
    const TypedDecimal& t = typed[i];
    exact.c[i] = t.value();
    if (t.digits == 0) continue;
    // The power is never negative, as lowest is the smallest exponent: beside 0.12, 0.6 becomes 6
    // * 10^1 = 60.
    whole.c[i] = BigInteger(static_cast<std::int64_t>(t.digits)) *
                 BigInteger::power_of_ten(t.exponent - lowest);
    if (t.negative) whole.c[i] = -whole.c[i];
  }
}

}  // namespace kurve

#pragma once

#include <bit>
#include <cstdint>

namespace kurve::test_support {

// A double's bits: tests compare results by them, so that -0.0 differs from 0.0 and one
// unit in the last place from none (EXPECT_DOUBLE_EQ would accept both).
inline std::uint64_t bits(double d) {
  return std::bit_cast<std::uint64_t>(d);
}

}  // namespace kurve::test_support

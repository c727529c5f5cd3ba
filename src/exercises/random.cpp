// SplitMix64, as its reference code has it.
#include "exercises/random.hpp"

#include <cassert>

namespace kurve {

std::uint64_t Random::next() {
  state_ += 0x9e3779b97f4a7c15u;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

int Random::below(int n) {
  assert(n > 0);
  const auto bound = static_cast<std::uint64_t>(n);
  // 2^64 mod n draws would make the numbers below it likelier: they are drawn again.
  const std::uint64_t excess = (UINT64_MAX % bound + 1) % bound;
  std::uint64_t drawn = next();
  while (drawn > UINT64_MAX - excess) drawn = next();
  return static_cast<int>(drawn % bound);
}

}  // namespace kurve

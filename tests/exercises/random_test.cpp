// The exercises' random numbers: SplitMix64's own sequence, the same on every machine (the
// suite runs under every machine's emulator), and whole numbers below n, each as likely.
#include "exercises/random.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace kurve {
namespace {

// The first numbers of the reference code (Vigna's splitmix64.c), worked out outside the
// program.
struct SequenceCase {
  const char* catches;
  std::uint64_t seed;
  std::uint64_t first[3];
};

constexpr SequenceCase kSequences[] = {
    {"a constant or a shift of the mix wrong",
     0,
     {0xe220a8397b1dcdafu, 0x6e789e6aa1b965f4u, 0x06c45d188009454fu}},
    {"the counter not stepped before it is mixed, or the seed ignored",
     2024,
     {0x9f6d8fecf88eecd5u, 0x18e430bb1511f2d2u, 0x4c6f7cbf58dba57fu}},
    {"a state narrower than 64 bits",
     0xffffffffffffffffu,
     {0xe4d971771b652c20u, 0xe99ff867dbf682c9u, 0x382ff84cb27281e9u}},
};

TEST(Random, GivesSplitMix64sOwnSequence) {
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE(c.catches);
    Random random(c.seed);
    for (const std::uint64_t expected : c.first) EXPECT_EQ(random.next(), expected);
  }
}

// below(n) from the numbers of seed 0: the sequence's own numbers mod n (its first, 0xe220…,
// is 16294208416658607535, 1 mod 6), and the counts of 6,000 draws of 0 to 5 each within
// 4 σ (about 120) of 1,000. (The draws taken again, 2^64 mod n of them, are too rare to
// count.)
TEST(Random, DrawsEachNumberBelowNAsOften) {
  Random first(0);
  EXPECT_EQ(first.below(6), 1) << "below(n) is the next number mod n where none is drawn again";
  EXPECT_EQ(first.below(1), 0);
  Random random(0);
  int counts[6] = {};
  for (int i = 0; i < 6000; ++i) {
    const int n = random.below(6);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 6);
    ++counts[n];
  }
  for (const int count : counts) EXPECT_NEAR(count, 1000, 120) << "a number favoured";
}

}  // namespace
}  // namespace kurve

// The limbs of a whole number, in the number up to two and on the heap beyond: copies,
// moves and growth on either side of that boundary and across it, and the whole numbers'
// arithmetic where its results cross it (against the base 10^9 arithmetic of tests/support).
#include "exact/limbs.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exact/big_integer.hpp"
#include "support/decimal_integer.hpp"

namespace kurve {
namespace {

using test_support::DecimalInteger;

// `count` limbs first + 0, first + 1, ...: no two rows' limbs alike.
Limbs counting(std::size_t count, std::uint32_t first) {
  Limbs limbs;
  for (std::size_t i = 0; i < count; ++i) limbs.push_back(first + static_cast<std::uint32_t>(i));
  return limbs;
}

std::vector<std::uint32_t> contents(const Limbs& limbs) {
  return {limbs.data(), limbs.data() + limbs.size()};
}

TEST(Limbs, KeepTheirLimbsThroughCopiesMovesAndGrowthAcrossTheInlineRoom) {
  const struct {
    const char* catches;
    std::size_t from;  // limbs of the source
    std::size_t to;    // limbs of the target before
  } cases[] = {
      {"an inline copy of limbs not copied", 3, 0},
      {"a heap source's pointer copied instead of its limbs (a double delete)", 5, 0},
      {"a heap copy into inline limbs that makes no block (writes past the number)", 9, 1},
      {"a short copy into a heap target that frees or loses its block", 2, 9},
      {"a heap copy into a shorter heap block that does not grow it", 12, 5},
      {"the last inline limb (the second) lost", 2, 2},
      {"emptied: a copy of none that keeps the target's limbs", 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Limbs source = counting(c.from, 100);
    const std::vector<std::uint32_t> expected = contents(source);
    const Limbs copied(source);  // NOLINT(performance-unnecessary-copy-initialization): tested
    EXPECT_EQ(contents(copied), expected);
    Limbs assigned = counting(c.to, 900);
    assigned = source;
    EXPECT_EQ(contents(assigned), expected);
    EXPECT_EQ(contents(source), expected);
    EXPECT_TRUE(assigned == source);
    Limbs taken(std::move(assigned));
    EXPECT_EQ(contents(taken), expected);
    EXPECT_TRUE(assigned.empty());  // NOLINT(bugprone-use-after-move): the moved-from is empty
    assigned.push_back(7);          // and usable
    EXPECT_EQ(contents(assigned), std::vector<std::uint32_t>{7});
    Limbs moved_into = counting(c.to, 900);
    moved_into = std::move(taken);
    EXPECT_EQ(contents(moved_into), expected);
    EXPECT_TRUE(taken.empty());  // NOLINT(bugprone-use-after-move)
    // Onto itself, through a reference, as a swap of a number with itself does.
    Limbs& same = moved_into;
    moved_into = same;
    EXPECT_EQ(contents(moved_into), expected);
    moved_into = std::move(same);
    EXPECT_EQ(contents(moved_into), expected);
    // Grown one limb at a time past the room: the limbs before stay.
    std::vector<std::uint32_t> longer = expected;
    for (std::uint32_t i = 0; i < 6; ++i) {
      moved_into.push_back(500 + i);
      longer.push_back(500 + i);
    }
    EXPECT_EQ(contents(moved_into), longer);
    moved_into.reserve(40);
    EXPECT_EQ(contents(moved_into), longer);
    moved_into.assign(c.from, 3);
    EXPECT_EQ(contents(moved_into), std::vector<std::uint32_t>(c.from, 3));
  }
}

std::string text(const BigInteger& x) {
  return (x.sign() < 0 ? "-" : "") + x.magnitude_digits();
}

// sign (2^bits + offset), both ways.
struct Operand {
  BigInteger big;
  DecimalInteger reference;
};
Operand operand(int bits, std::int64_t offset, bool negative) {
  Operand x{BigInteger::shifted(1, bits) + BigInteger(offset),
            DecimalInteger::power(2, bits) + DecimalInteger(offset)};
  if (negative) x = {-x.big, x.reference.negated()};
  return x;
}

TEST(Limbs, CarryTheWholeNumbersArithmeticAcrossTheInlineRoom) {
  const struct {
    const char* catches;
    int a_bits;
    std::int64_t a_offset;
    bool a_negative;
    int b_bits;
    std::int64_t b_offset;
    bool b_negative;
  } cases[] = {
      {"a carry out of the fourth limb into a fifth lost", 128, -1, false, 0, 0, false},
      {"a borrow from a fifth limb down to four not trimmed", 128, 0, false, 0, -2, true},
      {"a carry out of 32 bits lost", 32, -1, false, 0, 0, false},
      {"a carry out of 64 bits (the inline limbs) into a third lost", 64, -1, false, 0, 0, false},
      {"a borrow from a third limb down to two (back to inline) not trimmed", 64, 0, false, 0, -2,
       true},
      {"the sign of a negative sum across 2^64 wrong", 64, 0, true, 0, 4, false},
      {"a product of four limbs (two by two) cut", 64, -1, false, 64, -1, true},
      {"a product of five limbs (three by two) cut", 95, 1, true, 64, -3, true},
      {"a number of many limbs less one at the room's edge", 160, -1, false, 128, 0, false},
      {"the most negative word's magnitude lost", 63, 0, true, 63, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Operand a = operand(c.a_bits, c.a_offset, c.a_negative);
    const Operand b = operand(c.b_bits, c.b_offset, c.b_negative);
    EXPECT_EQ(text(a.big + b.big), (a.reference + b.reference).text());
    EXPECT_EQ(text(a.big - b.big), (a.reference + b.reference.negated()).text());
    EXPECT_EQ(text(b.big - a.big), (b.reference + a.reference.negated()).text());
    EXPECT_EQ(text(a.big * b.big), (a.reference * b.reference).text());
    const BigInteger product = a.big * b.big;
    EXPECT_TRUE(whole_quotient(product, b.big) == a.big);
    // A copy kept while its source is overwritten by a longer and a shorter number.
    BigInteger kept = a.big;
    BigInteger source = a.big;
    source = product;
    EXPECT_TRUE(kept == a.big);
    source = b.big;
    EXPECT_EQ(text(source), b.reference.text());
    BigInteger& same = source;
    source = std::move(same);
    EXPECT_EQ(text(source), b.reference.text());
    EXPECT_EQ(std::is_lt(a.big <=> b.big), std::is_lt(a.big - b.big <=> BigInteger(0)));
  }
  EXPECT_EQ(text(BigInteger(INT64_MIN)), "-9223372036854775808");
  EXPECT_EQ(text(BigInteger(INT64_MAX)), "9223372036854775807");
}

}  // namespace
}  // namespace kurve

// Exact forms against a table of the simplifications a textbook makes, and every small surd
// against a brute-force reference: the largest square dividing v found by trying them all.
#include "exact/exact_form.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>

namespace kurve {
namespace {

// Checks that exact_form brings a surd (a + b√v)/w or a fraction to one fixed shape: root
// simplified, common divisor taken out, minus signs above the line. The first two tests print both
// forms through parts and compare the strings, so an equal value in another shape still fails. The
// random test reads the four parts back as int64 and holds them against a plain search for the
// largest square in v.
std::string text(const BigInteger& x) {
  return (x.sign() < 0 ? "-" : "") + x.magnitude_digits();
}

// "(a + b√v)/w" with the parts as they are, for comparing forms.
std::string parts(const ExactForm& f) {
  return "(" + text(f.whole) + " + " + text(f.root_factor) + "√" + text(f.radicand) + ")/" +
         text(f.denominator);
}

// Builds the form straight from the numbers, without exact_form, so an expected value is not
// simplified by the code under test.
std::string parts(std::int64_t a, std::int64_t b, std::int64_t v, std::int64_t w) {
  return parts(ExactForm{BigInteger(a), BigInteger(b), BigInteger(v), BigInteger(w)});
}

TEST(ExactForm, SimplifiesAsATextbookDoes) {
  // Its square has 122 bits, so the row using it needs BigInteger products, and trial divisors
  // alone could not reach the factor.
  const BigInteger mersenne = BigInteger::shifted(1, 61) - BigInteger(1);  // a prime
  const BigInteger ten_300 = BigInteger::power_of_ten(300);
  // In each row s is the input a, b, v, w, and catches names the mistake that would make the row
  // fail. For {2, 1, 12, 2}, √12 = 2√3 gives (2 + 2√3)/2, and the divisor 2 common to all three
  // leaves 1 + √3.
  const struct {
    const char* catches;
    QuadraticSurd s;
    std::string expected;
  } cases[] = {
      {"√12 left as it is", {0, 1, 12, 1}, parts(0, 2, 3, 1)},
      {"an odd power's square part lost: √32 = 4√2", {0, 1, 32, 1}, parts(0, 4, 2, 1)},
      {"two primes' squares not both taken out: √72 = 6√2", {0, 1, 72, 1}, parts(0, 6, 2, 1)},
      {"the root's factor left out of the common divisor", {4, 2, 7, 6}, parts(2, 1, 7, 3)},
      {"a and w reduced without b", {2, 1, 7, 2}, parts(2, 1, 7, 2)},
      {"the factor taken out of the root left out of the divisor: (2 + √12)/2 = 1 + √3",
       {2, 1, 12, 2},
       parts(1, 1, 3, 1)},
      {"a negative denominator kept", {1, 1, 3, -2}, parts(-1, -1, 3, 2)},
      {"the root's minus lost", {1, -1, 3, 1}, parts(1, -1, 3, 1)},
      {"a zero whole part given a factor of its own", {0, 2, 3, 6}, parts(0, 1, 3, 3)},
      {"the root of a square kept as a root: (2 + 3√4)/4 = 2", {2, 3, 4, 4}, parts(2, 0, 0, 1)},
      {"√1 kept as a root", {1, 1, 1, 3}, parts(2, 0, 0, 3)},
      {"√0 kept as a root", {5, 7, 0, 10}, parts(1, 0, 0, 2)},
      {"no root and a negative denominator: −1/2", {3, 0, 5, -6}, parts(-1, 0, 0, 2)},
      {"zero not 0/1", {0, 0, 5, -6}, parts(0, 0, 0, 1)},
      {"the square of the largest trial divisor's prime missed: 997²·2",
       {0, 1, std::int64_t{997} * 997 * 2, 1},
       parts(0, 997, 2, 1)},
      {"a square beyond the trial divisors missed: 1009²·3",
       {0, 1, std::int64_t{1009} * 1009 * 3, 1},
       parts(0, 1009, 3, 1)},
      {"the square of a 61-bit prime left under the root",
       {0, 1, mersenne * mersenne * BigInteger(3), 1},
       "(0 + " + text(mersenne) + "√3)/1"},
      {"a huge power of ten's square part lost: √(7·10^600) = 10^300√7",
       {0, 1, ten_300 * ten_300 * BigInteger(7), 1},
       "(0 + " + text(ten_300) + "√7)/1"},
      // Beyond 10^9 with no prime up to 1,000: left as it is, as the header says.
      {"p²q with both primes beyond 1,000 claimed simplified",
       {0, 1, std::int64_t{1009} * 1009 * 1013, 1},
       parts(0, 1, std::int64_t{1009} * 1009 * 1013, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(parts(exact_form(c.s)), c.expected);
  }
}

TEST(ExactForm, ReducesFractionsAndLeavesTheZerosOfCubicsWithout) {
  EXPECT_EQ(parts(exact_form(Rational{12, 100})), parts(3, 0, 0, 25));
  EXPECT_EQ(parts(exact_form(Rational{-14, 54})), parts(-7, 0, 0, 27));
  EXPECT_EQ(parts(*exact_form(ExactReal(Rational{6, -4}))), parts(-3, 0, 0, 2));
  EXPECT_EQ(parts(*exact_form(ExactReal(QuadraticSurd{0, -1, 12, 1}))), parts(0, -2, 3, 1));
  // A zero known only by its interval has no such form, so the optional comes back empty.
  EXPECT_FALSE(exact_form(ExactReal(IsolatedZero{})).has_value());
  // 3 bits is the length of the longest part, 7 (binary 111); the four lengths added would give 8.
  EXPECT_EQ((ExactForm{2, 1, 7, 3}).bit_length(), 3);
}

// The largest s with s² | v, by trying every s.
std::int64_t largest_square_root_dividing(std::int64_t v) {
  // 1 divides everything, so it stands when no larger square does. For 72 the hits are 2, 3 and 6,
  // and the last is the largest. For 0 the loop does not run and the result is 1.
  std::int64_t largest = 1;
  for (std::int64_t s = 2; s * s <= v; ++s) {
    if (v % (s * s) == 0) largest = s;
  }
  return largest;
}

TEST(ExactForm, KeepsTheValueAndLeavesNothingToSimplifyForEverySmallSurd) {
  std::mt19937 random(20261221);
  for (int i = 0; i < 20000; ++i) {
    // The cast comes before the subtraction because the generator's numbers are unsigned. The
    // range is -50 to 50.
    const std::int64_t a = static_cast<std::int64_t>(random() % 101) - 50;
    const std::int64_t b = static_cast<std::int64_t>(random() % 101) - 50;
    const std::int64_t v = static_cast<std::int64_t>(random() % 3000);
    std::int64_t w = static_cast<std::int64_t>(random() % 101) - 50;
    if (w == 0) w = 1;
    SCOPED_TRACE(parts(a, b, v, w));
    const ExactForm f = exact_form(QuadraticSurd{a, b, v, w});
    const std::int64_t s = largest_square_root_dividing(v);
    // What stays under the root: 72 / 36 = 2. It is 1 for a square and 0 for v = 0.
    const std::int64_t inside = v / (s * s);
    const std::int64_t whole = std::stoll(text(f.whole));
    const std::int64_t factor = std::stoll(text(f.root_factor));
    const std::int64_t radicand = std::stoll(text(f.radicand));
    const std::int64_t denominator = std::stoll(text(f.denominator));
    ASSERT_GT(denominator, 0);
    // Three ways for the root to vanish: no factor, √0, or a square under it.
    if (b == 0 || v == 0 || inside == 1) {
      // A fraction: (a + b s)/w in lowest terms.
      const std::int64_t numerator = v == 0 ? a : a + b * s;
      ASSERT_EQ(factor, 0);
      ASSERT_EQ(radicand, 0);
      // Multiplied crosswise, so nothing is rounded and a negative w needs no case of its own.
      ASSERT_EQ(whole * w, numerator * denominator);
      // gcd(0, n) is n, so this also demands that zero be written 0/1.
      ASSERT_EQ(std::gcd(whole, denominator), 1);
    } else {
      // The rational parts and the root parts equal one by one, as √inside is irrational.
      ASSERT_EQ(radicand, inside);
      ASSERT_EQ(whole * w, a * denominator);
      ASSERT_EQ(factor * w, b * s * denominator);
      // Only a divisor of all three counts: (2 + √7)/2 stays, though 2 and 2 share a factor.
      ASSERT_EQ(std::gcd(std::gcd(whole, factor), denominator), 1);
    }
  }
}

}  // namespace
}  // namespace kurve

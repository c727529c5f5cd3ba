// The textbook's trial of ±p/q: which candidates it tries, in which order, and the zero it
// finds; then the exact route for coefficients no one factors, checked against a brute force
// over every fraction and against cubics built from a known linear factor.
#include "facts/rational_zero.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kurve {
namespace {

Polynomial<BigInteger> cubic(std::int64_t c0, std::int64_t c1, std::int64_t c2, std::int64_t c3) {
  return {BigInteger(c0), BigInteger(c1), BigInteger(c2), BigInteger(c3)};
}

// "-1/2", "3": as written, not reduced, so a fraction not in lowest terms shows.
std::string text(const Rational& r) {
  std::string t = (r.sign() < 0 ? "-" : "") + (r.sign() < 0 ? (-r.numerator()).magnitude_digits()
                                                            : r.numerator().magnitude_digits());
  if (r.denominator() != BigInteger(1)) t += "/" + r.denominator().magnitude_digits();
  return t;
}

std::string tried_text(const RationalZeroSearch& s) {
  std::string t;
  for (const Rational& r : s.tried) t += (t.empty() ? "" : " ") + text(r);
  return t;
}

std::string zero_text(const std::optional<Rational>& zero) {
  return zero ? text(*zero) : "none";
}

TEST(RationalZero, TriesTheCandidatesATextbookTriesInItsOrder) {
  const struct {
    const char* catches;
    Polynomial<BigInteger> f;
    const char* tried;
    const char* zero;
  } cases[] = {
      {"1 not the first candidate", cubic(6, -5, -2, 1), "1", "1"},
      {"- before +, or a fraction before the whole numbers (1/2 is a zero too)",
       cubic(6, -11, -3, 2), "1 -1 2 -2", "-2"},
      {"a double zero (f' is 0 there too) not recognised", cubic(2, -3, 0, 1), "1", "1"},
      {"-p/q skipped", cubic(1, -3, 0, 4), "1 -1", "-1"},
      {"q taken from c0 instead of c3, or fractions never tried", cubic(-1, 1, 1, 2), "1 -1 1/2",
       "1/2"},
      {"fractions ordered by value instead of by q, then p", cubic(-2, 3, -2, 3),
       "1 -1 2 -2 1/3 -1/3 2/3", "2/3"},
      {"a candidate not in lowest terms (2/2, 2/4) tried twice", cubic(2, 8, 1, 4),
       "1 -1 2 -2 1/2 -1/2 1/4 -1/4", "-1/4"},
      {"the common factor not divided out first: ±1/2 tried for 2(x³ − 2)", cubic(-4, 0, 0, 2),
       "1 -1 2 -2", "none"},
      // 2(x³ + 10¹⁶x² + x + 1): the rule shown is the divisors of 1, whatever the middle's length.
      {"the common factor kept where a middle coefficient is past 2^53: ±2, ±1/2 tried",
       cubic(2, 2, 20000000000000000, 2), "1 -1", "none"},
      {"a zero claimed where no candidate is one", cubic(1, -1, -2, 1), "1 -1", "none"},
      {"the divisors of a negative leading coefficient", cubic(-4, 0, 3, -1), "1 -1", "-1"},
      {"the cap on the candidates applied although the zero came first",
       cubic(720720, -720720, -1, 1), "1", "1"},
      // (x + 252)(x² + 5): 1260 has 36 divisors, 72 candidates; −252 is the 64th.
      {"the cap at fewer than 64 candidates: the 64th, the last one listed, not tried",
       cubic(1260, 5, 252, 1),
       "1 -1 2 -2 3 -3 4 -4 5 -5 6 -6 7 -7 9 -9 10 -10 12 -12 14 -14 15 -15 18 -18 20 -20 21 -21 "
       "28 -28 30 -30 35 -35 36 -36 42 -42 45 -45 60 -60 63 -63 70 -70 84 -84 90 -90 105 -105 "
       "126 -126 140 -140 180 -180 210 -210 252 -252",
       "-252"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const RationalZeroSearch s = find_rational_zero(c.f);
    EXPECT_EQ(s.route, RationalZeroRoute::Candidates);
    EXPECT_EQ(tried_text(s), c.tried);
    EXPECT_EQ(zero_text(s.zero), c.zero);
  }
}

TEST(RationalZero, FactorsOutXWhereTheConstantIsZero) {
  const RationalZeroSearch s = find_rational_zero(cubic(0, -3, 0, 1));
  EXPECT_EQ(s.route, RationalZeroRoute::FactorX);
  EXPECT_TRUE(s.tried.empty());
  EXPECT_EQ(zero_text(s.zero), "0");
}

BigInteger ten_to(int n) {
  return BigInteger::power_of_ten(n);
}

TEST(RationalZero, DecidesLongCoefficientsWithoutListingCandidates) {
  // P: the product of the primes the test modulo l tries. x³ + Px + P has the zero 0 modulo
  // each of them, and is irreducible by Eisenstein's criterion at 2.
  BigInteger product(1);
  for (const std::int64_t l :
       {2,  3,  5,  7,  11, 13, 17, 19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
        67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151}) {
    product = product * BigInteger(l);
  }
  Polynomial<BigInteger> eisenstein = cubic(0, 0, 0, 1);
  eisenstein.c[0] = product;
  eisenstein.c[1] = product;
  // (x − 10^100)(x² + 1)
  Polynomial<BigInteger> large_whole = cubic(0, 1, 0, 1);
  large_whole.c[0] = -ten_to(100);
  large_whole.c[2] = -ten_to(100);
  // (10^300 x − 1)(x² + 1): the zero 1/10^300.
  Polynomial<BigInteger> tiny = cubic(-1, 0, -1, 0);
  tiny.c[3] = ten_to(300);
  tiny.c[1] = ten_to(300);
  // (3x − 10^300)(x² + x + 1) = 3x³ + (3 − 10^300)x² + (3 − 10^300)x − 10^300
  Polynomial<BigInteger> third = cubic(0, 3, 3, 3);
  third.c[0] = -ten_to(300);
  third.c[1] = BigInteger(3) - ten_to(300);
  third.c[2] = BigInteger(3) - ten_to(300);
  // 5e-324 5e-324 1e308 5e-324, scaled and divided by 5: x³ + 2·10^631 x² + x + 1.
  Polynomial<BigInteger> subnormal = cubic(1, 1, 0, 1);
  subnormal.c[2] = BigInteger(2) * ten_to(631);
  // (10^300 x − 7)(10^300 x + 3)(x − 2): three rational zeros; 2 comes first.
  Polynomial<BigInteger> three = cubic(42, -21, 0, 0);
  three.c[3] = ten_to(600);
  three.c[2] = BigInteger(-2) * ten_to(600) - BigInteger(4) * ten_to(300);
  three.c[1] = BigInteger(8) * ten_to(300) - BigInteger(21);
  const struct {
    const char* catches;
    Polynomial<BigInteger> f;
    std::string zero;
  } cases[] = {
      {"the test modulo l taken as proof that a zero exists", eisenstein, "none"},
      {"a whole zero beyond the doubles' digits missed", large_whole, "1" + std::string(100, '0')},
      {"a fraction 1/q whose q has 301 digits missed", tiny, "1/1" + std::string(300, '0')},
      {"p/q not reduced, or y/c3 taken for the zero (the cubic's g has the zero 10^300)", third,
       "1" + std::string(300, '0') + "/3"},
      {"not the first zero in the candidates' order", three, "2"},
      // (x − 315)(x² + 4): 315 is the 65th of the 72 candidates of 1260.
      {"a 65th candidate listed: the cap let one more through", cubic(-1260, 4, -315, 1), "315"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const RationalZeroSearch s = find_rational_zero(c.f);
    EXPECT_EQ(s.route, RationalZeroRoute::Isolation);
    EXPECT_TRUE(s.tried.empty());
    EXPECT_EQ(zero_text(s.zero), c.zero);
  }
  // Short c0 and c3 with a long c2: the candidates ±1 are listed, and f(1), f(-1) are long.
  const RationalZeroSearch listed = find_rational_zero(subnormal);
  EXPECT_EQ(listed.route, RationalZeroRoute::Candidates);
  EXPECT_EQ(tried_text(listed), "1 -1");
  EXPECT_EQ(zero_text(listed.zero), "none");
  // Too many candidates to list: the divisors of 720720 are 240, the zero is the last but one.
  const RationalZeroSearch many = find_rational_zero(cubic(-720720, 1, -720720, 1));
  EXPECT_EQ(many.route, RationalZeroRoute::Isolation);
  EXPECT_EQ(zero_text(many.zero), "720720");
}

// The zeros p/q of f among all fractions with |p| <= |c0| and q <= |c3| (which holds every
// rational zero), by evaluating c3 p³ + c2 p² q + c1 p q² + c0 q³ (below 10^9 for
// the coefficients used); the first in
// the candidates' order, or none.
std::string brute_force_zero(const std::int64_t c[4]) {
  const std::int64_t most_p = c[0] < 0 ? -c[0] : c[0];
  const std::int64_t most_q = c[3] < 0 ? -c[3] : c[3];
  for (std::int64_t q = 1; q <= most_q; ++q) {
    for (std::int64_t p = 0; p <= most_p; ++p) {
      for (const std::int64_t s : {p, -p}) {
        const std::int64_t value =
            c[3] * s * s * s + c[2] * s * s * q + c[1] * s * q * q + c[0] * q * q * q;
        if (value != 0) continue;
        std::int64_t a = p;
        std::int64_t b = q;
        while (b != 0) {
          const std::int64_t t = a % b;
          a = b;
          b = t;
        }
        if (a != 1) continue;  // not in lowest terms: found before as a smaller fraction
        return std::to_string(s) + (q == 1 ? "" : "/" + std::to_string(q));
      }
    }
  }
  return "none";
}

TEST(RationalZero, AgreesWithABruteForceOnRandomCubics) {
  std::mt19937_64 random(20261218);
  std::uniform_int_distribution<std::int64_t> small(-12, 12);
  std::uniform_int_distribution<std::int64_t> denominator(1, 6);
  int with_zero = 0;
  int without = 0;
  for (int n = 0; n < 3000; ++n) {
    std::int64_t c[4];
    if (n % 2 == 0) {
      // (qx − p)(ax² + bx + d): a rational zero p/q.
      const std::int64_t q = denominator(random);
      const std::int64_t p = small(random);
      std::int64_t a = small(random);
      if (a == 0) a = 1;
      const std::int64_t b = small(random);
      const std::int64_t d = small(random);
      c[3] = q * a;
      c[2] = q * b - p * a;
      c[1] = q * d - p * b;
      c[0] = -p * d;
    } else {
      for (std::int64_t& v : c) v = small(random) * 3 + small(random);
      if (c[3] == 0) c[3] = 1;
    }
    if (c[0] == 0) continue;
    const Polynomial<BigInteger> f = cubic(c[0], c[1], c[2], c[3]);
    const std::string expected = brute_force_zero(c);
    SCOPED_TRACE(std::to_string(c[3]) + "x³ + " + std::to_string(c[2]) + "x² + " +
                 std::to_string(c[1]) + "x + " + std::to_string(c[0]));
    const RationalZeroSearch s = find_rational_zero(f);
    ASSERT_EQ(zero_text(s.zero), expected);
    if (s.zero) {
      EXPECT_EQ(sign_at(f, *s.zero), 0);
    }
    // The other route, on the same cubic, decides the same.
    ASSERT_EQ(zero_text(rational_zero_by_isolation(f)), expected);
    (expected == "none" ? without : with_zero) += 1;
  }
  // Both kinds came up often enough to mean something.
  EXPECT_GT(with_zero, 1000);
  EXPECT_GT(without, 500);
}

TEST(RationalZero, FindsTheLinearFactorOfLongRandomCubics) {
  std::mt19937_64 random(324);
  std::uniform_int_distribution<std::int64_t> digit(1, 999999999);
  std::uniform_int_distribution<int> length(1, 34);
  const auto long_number = [&] {
    BigInteger n(digit(random));
    for (int i = length(random); i > 0; --i)
      n = n * BigInteger(1000000000) + BigInteger(digit(random));
    return n;
  };
  for (int n = 0; n < 40; ++n) {
    // (qx − p)(x² + bx + d) with b² < 4d: p/q its only real zero, q and p up to 300 digits.
    BigInteger q = long_number();
    BigInteger p = n % 2 == 0 ? long_number() : -long_number();
    const BigInteger common = long_number();
    if (n % 3 == 0) {  // p/q not in lowest terms as built: the search reduces it
      q = q * common;
      p = p * common;
    }
    const BigInteger b(digit(random) % 1000 - 500);
    const BigInteger d = b * b + BigInteger(1 + digit(random) % 7);
    Polynomial<BigInteger> f;
    f.c[3] = q;
    f.c[2] = q * b - p;
    f.c[1] = q * d - p * b;
    f.c[0] = -(p * d);
    const RationalZeroSearch s = find_rational_zero(f);
    ASSERT_TRUE(s.zero.has_value());
    EXPECT_EQ(sign_at(f, *s.zero), 0);
    // The same number as p/q, in lowest terms.
    EXPECT_TRUE(*s.zero == (Rational{p, q}));
    EXPECT_EQ(gcd(s.zero->numerator(), s.zero->denominator()), BigInteger(1));
    // One more in c0: whatever is claimed then must still be a zero.
    Polynomial<BigInteger> g = f;
    g.c[0] = g.c[0] + BigInteger(1);
    const RationalZeroSearch other = find_rational_zero(g);
    if (other.zero) {
      EXPECT_EQ(sign_at(g, *other.zero), 0);
    }
  }
}

}  // namespace
}  // namespace kurve

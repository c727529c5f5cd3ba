// The polynomials' operations, a table each: the degree, the derivative, the value by Horner's
// scheme at a fraction, a whole number and a surd, the sign at a fraction against int64
// arithmetic for every small case and a second arithmetic for long ones, clearing the
// denominators, and the division by x − r.
#include "exact/polynomial.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "exact/exact_values.hpp"
#include "support/decimal_integer.hpp"
#include "support/long_numbers.hpp"
#include "support/random_runs.hpp"

namespace kurve {
namespace {

using test_support::DecimalInteger;
using test_support::random_long;
using test_support::random_signed;
using test_support::reference_of;

Rational fraction(std::int64_t p, std::int64_t q = 1) {
  return {BigInteger(p), BigInteger(q)};
}

Polynomial<BigInteger> whole(std::int64_t c0, std::int64_t c1, std::int64_t c2, std::int64_t c3) {
  return {BigInteger(c0), BigInteger(c1), BigInteger(c2), BigInteger(c3)};
}

QuadraticSurd surd(std::int64_t a, std::int64_t b, std::int64_t v, std::int64_t w) {
  return {BigInteger(a), BigInteger(b), BigInteger(v), BigInteger(w)};
}

std::string text(const BigInteger& n) {
  return (n.sign() < 0 ? "-" : "") + n.magnitude_digits();
}

// "-1/2", "3".
std::string text(const Rational& r) {
  std::string t = text(r.numerator());
  if (!r.is_whole()) t += "/" + r.denominator().magnitude_digits();
  return t;
}

// "c0 c1 c2 c3".
template <class Number>
std::string text(const Polynomial<Number>& p) {
  return text(p.c[0]) + " " + text(p.c[1]) + " " + text(p.c[2]) + " " + text(p.c[3]);
}

// 0.12x + 0.6x² + x³, f as typed in the textbook's example.
const ExactPolynomial kTyped{{Rational{}, fraction(3, 25), fraction(3, 5), fraction(1)}};

TEST(Polynomial, HasTheDegreeOfItsHighestCoefficientThatIsNot0) {
  const struct {
    const char* catches;
    Polynomial<BigInteger> p;
    int degree;
  } cases[] = {
      {"the count of coefficients taken for the degree", whole(1, 2, 0, 0), 1},
      {"the search stopped at the first 0 from below", whole(0, 0, 0, 7), 3},
      {"the constant alone taken as no degree", whole(-5, 0, 0, 0), 0},
      {"every coefficient 0 taken as degree 0", whole(0, 0, 0, 0), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(c.p.degree(), c.degree);
    EXPECT_EQ(fractions_of(c.p).degree(), c.degree);
  }
}

TEST(Polynomial, DerivesByThePowersFactors) {
  const struct {
    const char* catches;
    ExactPolynomial p;
    int order;
    const char* derivative;
  } cases[] = {
      {"order 0 not p itself", kTyped, 0, "0 3/25 3/5 1"},
      {"a power's factor lost, or a coefficient not moved down", kTyped, 1, "3/25 6/5 3 0"},
      {"the second derivative's factor i (i − 1) taken as i²", kTyped, 2, "6/5 6 0 0"},
      {"the third derivative's 3 · 2 · 1 lost", kTyped, 3, "6 0 0 0"},
      {"a constant's derivative not 0",
       {{fraction(5), fraction(-7, 2), Rational{}, Rational{}}},
       1,
       "-7/2 0 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(text(derivative(c.p, c.order)), c.derivative);
  }
  // Whole coefficients alike: x³ − 3x -> 3x² − 3 -> 6x.
  EXPECT_EQ(text(derivative(whole(0, -3, 0, 1))), "-3 0 3 0");
  EXPECT_EQ(text(derivative(whole(0, -3, 0, 1), 2)), "0 6 0 0");
}

TEST(Polynomial, IsWorkedOutByHornersSchemeAtAFraction) {
  const ExactPolynomial cube_minus_three_x{{Rational{}, fraction(-3), Rational{}, fraction(1)}};
  const ExactPolynomial tenths{{fraction(1, 10), fraction(-3, 10), fraction(1, 2), fraction(2, 5)}};
  const struct {
    const char* catches;
    ExactPolynomial p;
    Rational x;
    Rational value;
  } cases[] = {
      {"a coefficient taken at another power (−3x³ + x gives 1/8)", cube_minus_three_x,
       fraction(1, 2), fraction(-11, 8)},
      {"a sign of x or of a fraction lost", tenths, fraction(-2, 3), fraction(109, 270)},
      {"the constant lost where the rest is 0",
       {{fraction(7), Rational{}, Rational{}, Rational{}}},
       fraction(3),
       fraction(7)},
      {"the value at 0 not the constant", tenths, Rational{}, fraction(1, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(value_at(c.p, c.x), c.value);
    EXPECT_EQ(value_at(c.p, ExactReal(c.x)).fraction, c.value);
  }
}

TEST(Polynomial, IsWorkedOutByHornersSchemeAtAWholeNumber) {
  // y³ + 2y² − 5y − 6 = (y + 1)(y − 2)(y + 3), as the search for a whole zero takes it.
  const Polynomial<BigInteger> g = whole(-6, -5, 2, 1);
  const struct {
    const char* catches;
    BigInteger y;
    const char* value;
  } cases[] = {
      {"a coefficient taken at another power", BigInteger(4), "70"},
      {"a negative y's powers not alternating", BigInteger(-3), "0"},
      {"the products cut to a word", BigInteger::power_of_ten(20),
       "1000000000000000000019999999999999999999499999999999999999994"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(text(value_at(g, c.y)), c.value);
  }
}

// f at a surd by Horner's scheme in Q(√v): the surd's own product and sum, step by step.
TEST(Polynomial, IsWorkedOutByHornersSchemeAtASurd) {
  const ExactPolynomial cube_minus_three_x{{Rational{}, fraction(-3), Rational{}, fraction(1)}};
  const ExactPolynomial square{{Rational{}, Rational{}, fraction(1), Rational{}}};
  const ExactPolynomial tenths{{fraction(1, 10), fraction(-3, 10), fraction(1, 2), fraction(2, 5)}};
  const QuadraticSurd golden = surd(1, 1, 5, 2);  // (1 + √5)/2
  const struct {
    const char* catches;
    ExactPolynomial p;
    QuadraticSurd x;
    QuadraticSurd value;
  } cases[] = {
      {"x³ − 3x at √3 not 0", cube_minus_three_x, surd(0, 1, 3, 1), surd(0, 0, 3, 1)},
      {"x² at the golden ratio not x + 1", square, golden, surd(3, 1, 5, 2)},
      {"x³ − 3x at −√3, written (0 − 2√3)/2, not 0", cube_minus_three_x, surd(0, -2, 3, 2),
       surd(0, 0, 3, 1)},
      // 0.1 − 0.3 (1 + √5)/2 + 0.5 (3 + √5)/2 + 0.4 (2 + √5) = (3 + √5)/2.
      {"fractions of f and of x not combined", tenths, golden, surd(3, 1, 5, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const QuadraticSurd y = value_at(c.p, c.x);
    EXPECT_EQ(y.v(), c.x.v());
    EXPECT_EQ((y - c.value).sign(), 0);
    const ExactReal through = value_at(c.p, ExactReal(c.x));
    ASSERT_EQ(through.kind, ExactReal::Kind::Surd);
    EXPECT_EQ((through.surd - c.value).sign(), 0);
  }
}

int sign(std::int64_t n) {
  return (n > 0) - (n < 0);
}

// Every cubic with coefficients from -2 to 2 at every n / d, n from -6 to 6 and d from 1 to 4,
// in any terms (2/4 too): d³ P(n / d) in int64.
TEST(Polynomial, SignsEverySmallCubicAtEverySmallFraction) {
  for (int k = 0; k < 625; ++k) {
    std::int64_t c[4];
    for (int i = 0, rest = k; i < 4; ++i, rest /= 5) c[i] = rest % 5 - 2;
    const Polynomial<BigInteger> p = whole(c[0], c[1], c[2], c[3]);
    const BoundedPolynomial bounded(p);
    for (std::int64_t n = -6; n <= 6; ++n) {
      for (std::int64_t d = 1; d <= 4; ++d) {
        SCOPED_TRACE(text(p) + " at " + std::to_string(n) + "/" + std::to_string(d));
        const std::int64_t scaled =
            c[0] * d * d * d + c[1] * n * d * d + c[2] * n * n * d + c[3] * n * n * n;
        ASSERT_EQ(scaled_value_at(p, BigInteger(n), BigInteger(d)), BigInteger(scaled));
        ASSERT_EQ(sign_at(bounded, BigInteger(n), BigInteger(d)), sign(scaled));
        ASSERT_EQ(sign_at(p, fraction(n, d)), sign(scaled));
      }
    }
  }
}

// The long numbers near the ends of the doubles, against a second arithmetic in base 10^9:
// their signs go through bounds of 128 bits first, which must never decide wrongly, also
// where the fraction is all but a zero, in any terms, with the bounds of p kept between them.
TEST(Polynomial, SignsLongCubicsAsTheExactSumsDo) {
  std::mt19937 random(20270105);
  for (int run = 0; run < test_support::random_runs(300); ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const int words = random() % 3 == 0 ? 120 : 12;
    const Rational x{random_signed(random, words), random_long(random, words)};
    const BigInteger k = random_long(random, 3);
    Polynomial<BigInteger> p;
    for (BigInteger& c : p.c) c = random_signed(random, words);
    const BoundedPolynomial bounded(p);
    // A cubic with x as its zero: the bounds cannot decide 0, the exact sum must.
    const Polynomial<BigInteger> through{-x.numerator(), x.denominator(), BigInteger(0),
                                         BigInteger(0)};
    const BoundedPolynomial bounded_through(through);
    const Rational probes[] = {
        x,
        {x.numerator() * k + 1, x.denominator() * k},
        {x.numerator() * k - 1, x.denominator() * k},
        {random_signed(random, words), random_long(random, words)},
    };
    for (const Rational& g : probes) {
      const DecimalInteger n = reference_of(g.numerator());
      const DecimalInteger d = reference_of(g.denominator());
      const DecimalInteger value =
          reference_of(p.c[0]) * d * d * d + reference_of(p.c[1]) * n * d * d +
          reference_of(p.c[2]) * n * n * d + reference_of(p.c[3]) * n * n * n;
      ASSERT_EQ(sign_at(p, g), value.sign());
      // The same point not in lowest terms, and p's bounds kept from the point before.
      ASSERT_EQ(sign_at(bounded, g.numerator() * k, g.denominator() * k), value.sign());
    }
    ASSERT_EQ(sign_at(through, x), 0);
    ASSERT_EQ(sign_at(bounded_through, x.numerator() * k, x.denominator() * k), 0);
  }
}

TEST(Polynomial, IsClearedOfItsDenominatorsAsATextbookClearsAnEquation) {
  const struct {
    const char* catches;
    ExactPolynomial p;
    const char* whole;
    std::int64_t multiplier;
    std::int64_t divisor;
  } cases[] = {
      {"a denominator left (0.5x³ − x² − 2.5x + 3)",
       {fraction(3), fraction(-5, 2), fraction(-1), fraction(1, 2)},
       "6 -5 -2 1",
       2,
       1},
      {"the common factor not divided out (2x³ − 4x² − 10x + 12)",
       {fraction(12), fraction(-10), fraction(-4), fraction(2)},
       "6 -5 -2 1",
       1,
       2},
      {"the denominators' product taken for their least common multiple (24 and 2)",
       {fraction(1, 6), fraction(1, 4), Rational{}, Rational{}},
       "2 3 0 0",
       12,
       1},
      {"a common factor left after the denominators are cleared (25 and 3)",
       {Rational{}, fraction(3, 25), fraction(3, 5), Rational{}},
       "0 1 5 0",
       25,
       3},
      {"the divisor given the leading coefficient's sign, turning every sign",
       {fraction(-2), fraction(-4), Rational{}, Rational{}},
       "-1 -2 0 0",
       1,
       2},
      {"0 divided by its common factor, 0", {}, "0 0 0 0", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const ClearedPolynomial cleared_p = cleared(c.p);
    EXPECT_EQ(text(cleared_p.whole), c.whole);
    EXPECT_EQ(cleared_p.multiplier, BigInteger(c.multiplier));
    EXPECT_EQ(cleared_p.divisor, BigInteger(c.divisor));
  }
}

TEST(Polynomial, IsDividedByXMinusRByHornersRecurrence) {
  const struct {
    const char* catches;
    ExactPolynomial p;
    Rational r;
    const char* quotient;
    Rational remainder;
  } cases[] = {
      {"the textbook's example: a coefficient of the quotient or its sign",
       {fraction(6), fraction(-5), fraction(-2), fraction(1)},
       fraction(1),
       "-6 -1 1 0",
       Rational{}},
      {"a fraction zero's quotient divided by its denominator (2x² + 2x + 2, not x² + x + 1)",
       {fraction(-1), fraction(1), fraction(1), fraction(2)},
       fraction(1, 2),
       "2 2 2 0",
       Rational{}},
      {"x − (−2) taken as x − 2",
       {fraction(6), fraction(-11), fraction(-3), fraction(2)},
       fraction(-2),
       "3 -7 2 0",
       Rational{}},
      {"the remainder not p(r) where r is no zero (x³ at 2)",
       {Rational{}, Rational{}, Rational{}, fraction(1)},
       fraction(2),
       "4 2 1 0",
       fraction(8)},
      {"a quadratic's quotient moved up a power (x² − 1 : (x − 1) = x + 1)",
       {fraction(-1), Rational{}, fraction(1), Rational{}},
       fraction(1),
       "1 1 0 0",
       Rational{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const LinearDivision d = divided_by_x_minus(c.p, c.r);
    EXPECT_EQ(text(d.quotient), c.quotient);
    EXPECT_EQ(d.remainder, c.remainder);
  }
}

// Whole numbers and fractions, each way: the quotient of a whole polynomial by x − r for a
// rational zero r is whole (Gauss's lemma) and is read back as whole numbers.
TEST(Polynomial, TurnsWholeNumbersIntoFractionsAndBack) {
  const Polynomial<BigInteger> p{BigInteger(2), BigInteger(-3), BigInteger(0),
                                 BigInteger::power_of_ten(30)};
  const ExactPolynomial fractions = fractions_of(p);
  EXPECT_EQ(text(fractions), "2 -3 0 1" + std::string(30, '0'));
  EXPECT_EQ(whole_numbers_of(fractions), p);
  // 2x³ + x² + x − 1 = (2x − 1)(x² + x + 1): the quotient by x − 1/2 is 2x² + 2x + 2.
  const LinearDivision d = divided_by_x_minus(fractions_of(whole(-1, 1, 1, 2)), fraction(1, 2));
  EXPECT_EQ(whole_numbers_of(d.quotient), whole(2, 2, 2, 0));
}

}  // namespace
}  // namespace kurve

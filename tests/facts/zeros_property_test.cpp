// The zeros of random cubics checked along a second route: the coefficients as typed (the
// shortest decimals of std::to_chars) scaled to whole numbers in base 10^9, the
// count and multiplicities against the sign of the discriminant, each zero's digits against
// the sign of f (or of f' or f'' for a double or triple zero) at the ends of its rounding cell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "facts/zeros.hpp"
#include "support/decimal_cells.hpp"

namespace kurve {
namespace {

using test_support::DecimalInteger;
using test_support::derivative;
using test_support::grid_point;
using test_support::GridPoint;
using test_support::Polynomial;
using test_support::sign_at;
using test_support::typed_scaled;
using test_support::zero_in_cell;

// The multiplicities that the discriminant's sign allows, in ascending order.
std::vector<int> expected_multiplicities(const Polynomial& p) {
  const auto n = [](std::int64_t v) { return DecimalInteger(v); };
  switch (p.size()) {
    case 2:
      return {1};
    case 3: {
      const DecimalInteger d = p[1] * p[1] + (n(4) * p[2] * p[0]).negated();
      return d.sign() > 0 ? std::vector<int>{1, 1}
                          : (d.sign() == 0 ? std::vector<int>{2} : std::vector<int>{});
    }
    case 4: {
      const DecimalInteger &a = p[3], &b = p[2], &c = p[1], &e = p[0];
      const DecimalInteger disc = n(18) * a * b * c * e + (n(4) * b * b * b * e).negated() +
                                  b * b * c * c + (n(4) * a * c * c * c).negated() +
                                  (n(27) * a * a * e * e).negated();
      if (disc.sign() > 0) return {1, 1, 1};
      if (disc.sign() < 0) return {1};
      const DecimalInteger flat = b * b + (n(3) * a * c).negated();
      return flat.sign() == 0 ? std::vector<int>{3} : std::vector<int>{1, 2};
    }
    default:
      return {};
  }
}

std::string describe(Coefficients f) {
  std::ostringstream text;
  text.precision(17);
  text << f.a0 << " " << f.a1 << " " << f.a2 << " " << f.a3;
  return text.str();
}

void expect_true_zeros(Coefficients f) {
  SCOPED_TRACE(describe(f));
  const ZerosResult result = find_zeros(f);
  const Polynomial p = typed_scaled(f).p;
  if (p.empty()) {
    EXPECT_EQ(result.set, ZeroSet::Everywhere);
    return;
  }
  std::vector<int> multiplicities;
  for (std::size_t i = 0; i < result.zeros.size(); ++i) {
    const Zero& zero = result.zeros[i];
    multiplicities.push_back(zero.multiplicity);
    // Two zeros in one cell, or a tiny one beside 0 (-0.000000 and 0.000000): the cell's ends
    // cannot tell them apart; their count is checked.
    const auto same_cell = [&](std::size_t j) {
      if (j >= result.zeros.size()) return false;
      const RoundedDecimal& other = result.zeros[j].shown;
      return other.digits == zero.shown.digits && other.exponent == zero.shown.exponent &&
             (other.negative == zero.shown.negative || zero.shown.digits == 0);
    };
    if ((i > 0 && same_cell(i - 1)) || same_cell(i + 1)) continue;
    Polynomial changes_sign = p;  // f for a simple zero, f' for a double, f'' for a triple
    for (int k = 1; k < zero.multiplicity; ++k) changes_sign = derivative(changes_sign);
    EXPECT_TRUE(zero_in_cell(changes_sign, zero.shown)) << "zero " << i + 1;
    const GridPoint shown =
        grid_point(zero.shown.digits, 0, zero.shown.exponent, zero.shown.negative);
    EXPECT_EQ(zero.shown.exact, sign_at(p, shown.whole, shown.decimals) == 0) << "zero " << i + 1;
  }
  std::sort(multiplicities.begin(), multiplicities.end());
  EXPECT_EQ(multiplicities, expected_multiplicities(p));
  EXPECT_EQ(result.set, multiplicities.empty() ? ZeroSet::None : ZeroSet::Listed);
}

TEST(ZerosProperty, AreTheTrueZerosForRandomCoefficientsOfEverySize) {
  std::mt19937_64 bits(20261214);
  const auto uniform = [&] { return static_cast<double>(bits() >> 11) * 0x1p-53; };
  const auto coefficient = [&] {
    const double kind = uniform();
    if (kind < 0.2) return 0.0;
    if (kind < 0.55) return std::round((uniform() * 20 - 10) * 100) / 100;  // -10.00 .. 10.00
    if (kind < 0.6) return std::ldexp(uniform() - 0.5, static_cast<int>(uniform() * 2000) - 1000);
    double value = uniform() * 20 - 10;
    for (int power = static_cast<int>(uniform() * 13) - 6; power != 0;
         power += power > 0 ? -1 : 1) {
      value = power > 0 ? value * 10 : value / 10;
    }
    return value;
  };
  for (int i = 0; i < 1500; ++i) {
    expect_true_zeros({coefficient(), coefficient(), coefficient(), coefficient()});
    if (::testing::Test::HasFailure()) break;  // one case's report is enough
  }
}

// k (x - r1)(x - r2)(x - r3) with whole and half zeros, often the same: every branch of
// multiple zeros, and zeros exactly on the grid.
TEST(ZerosProperty, AreTheTrueZerosOfProductsWithRepeatedFactors) {
  std::mt19937_64 bits(14122026);
  const auto pick = [&](int n) { return static_cast<int>(bits() % static_cast<unsigned>(n)); };
  for (int i = 0; i < 1500; ++i) {
    const double r[3] = {(pick(9) - 4) / 2.0, (pick(9) - 4) / 2.0, (pick(9) - 4) / 2.0};
    const double k = pick(2) == 0 ? 1.0 : -0.5;
    if (pick(4) == 0) {  // a parabola k (x - r1)(x - r2)
      expect_true_zeros({k * r[0] * r[1], -k * (r[0] + r[1]), k, 0});
    } else {
      expect_true_zeros({-k * r[0] * r[1] * r[2], k * (r[0] * r[1] + r[0] * r[2] + r[1] * r[2]),
                         -k * (r[0] + r[1] + r[2]), k});
    }
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace kurve

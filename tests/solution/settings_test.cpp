// The class's choices built into the solution: the notation's digits and separator where a
// number becomes the digits that stand (shown_value), the digits raised where two points would
// look alike (shown_settings), and each method's record beside the default's (the fields that
// differ between the two values of a choice). Numbers worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup/exact_form_text.hpp"
#include "solution/examined.hpp"
#include "solution/notation.hpp"
#include "solution/showing.hpp"
#include "solution/solve.hpp"

namespace kurve {
namespace {

using test_support::examined;
using S = Settings;

// Takes 64-bit arguments because the tables use numbers such as 123456789012, beyond 32 bits.
Rational fraction(std::int64_t n, std::int64_t d) {
  return {BigInteger(n), BigInteger(d)};
}

// A comma and two decimals, a choice that differs from the default in both fields, so a mix-up of
// either shows.
const Settings kCommaTwo{S::Separator::Comma, 2};

// Reads the digits with their relation sign, even for a value that could also be written as a form
// such as a surd.
std::string text(const ShownValue& v) {
  return std::string(relation_sign(v.number.exact)) + v.number.text();
}

// The text follows the class's choice and the data keep the point and six decimals. 1/8 − nano
// shows why the text has to be rounded from the value: its six decimals are 0.125000, which
// rounded once more would give 0,13, while the value lies below the tie and gives 0,12. 1/3000
// would vanish at two decimals and so gets two significant digits, 0,00033.
TEST(Notation, WritesTheClasssDigitsAndSeparatorDataKeepTheirs) {
  // Far smaller than half a unit of the sixth decimal, so 1/8 − nano and 1/8 + nano have the same
  // data, 0.125000, but lie on different sides of the tie at two decimals.
  const Rational nano = fraction(1, 3000000000);  // no finite decimal: the sums are rounded
  const struct {
    const char* catches;
    Rational value;
    Settings settings;
    const char* text;
    const char* data;
  } cases[] = {
      {"the comma lost, or the digits not cut", fraction(2, 3), kCommaTwo, "\u2248 0,67",
       "0.666667"},
      {"the comma in the data, or a point in the text", fraction(3, 2), kCommaTwo, "= 1,5",
       "1.500000"},
      {"the six decimals rounded again, 0.125000 to 0,13 (double rounding)", fraction(1, 8) - nano,
       kCommaTwo, "\u2248 0,12", "0.125000"},
      {"a tie of the six taken down though the value lies above it", fraction(1, 8) + nano,
       kCommaTwo, "\u2248 0,13", "0.125000"},
      {"a negative half taken toward zero", -(fraction(1, 8) + nano), kCommaTwo,
       "\u2248 \u22120,13", "-0.125000"},
      {"an exact finite decimal rounded as if it were not", fraction(3, 128), kCommaTwo,
       "= 0,0234375", "0.023438"},
      {"0,00 written for a number that is not 0", fraction(1, 3000), kCommaTwo, "\u2248 0,00033",
       "0.000333"},
      {"six significant digits kept from 10⁹ on", fraction(123456789012, 7), kCommaTwo,
       "\u2248 1,76\u00b710\u00b9\u2070", "1.76367e10"},
      {"the carry of 9.996·10⁹ lost", fraction(299879999999, 30), kCommaTwo,
       "\u2248 1,00\u00b710\u00b9\u2070", "9.99600e9"},
      {"the point and six decimals changed where the class keeps them", fraction(2, 3), Settings{},
       "\u2248 0.666667", "0.666667"},
      {"the digits taken for the separator, a point with two", fraction(2, 3),
       Settings{S::Separator::Point, 2}, "\u2248 0.67", "0.666667"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // Has to stand before shown_value, which takes its digits and separator from the notation in
    // force. The scope ends with each pass, so a row does not inherit the settings of the one
    // before.
    const NotationScope scope(c.settings);
    const ShownValue v = shown_value(ExactReal(c.value));
    EXPECT_EQ(text(v), c.text);
    EXPECT_EQ(v.data, c.data);
  }
  EXPECT_EQ(notation().digits, 6) << "a scope that does not restore the notation before it";
}

// The zeros of x² − 2x + 0.99999 are 1 ± 0.00316: both read 1,00 at two decimals, but 0,997 and
// 1,003 at three, so three is the answer. The turns of the second row, near 0.999 and 1.001, need
// three as well.
TEST(Notation, TakesMoreDigitsWhereTwoPointsWouldLookAlike) {
  const struct {
    const char* catches;
    Coefficients f;
    // The digits the class asks for; the result may be higher but in these rows is not lower.
    int requested;
    int digits;
  } cases[] = {
      {"digits raised where no two points look alike", {0, -3, 0, 1}, 2, 2},
      {"T and H 0.002 apart shown as one point at two decimals", {0, 1, -1, 0.333333}, 2, 3},
      {"six lowered, or raised beyond", {0, 1, -1, 0.333333}, 6, 6},
      {"two zeros 1 ± √0.00001 shown alike as 1,00", {0.99999, -2, 1, 0}, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    Settings s;
    s.digits = c.requested;
    EXPECT_EQ(shown_settings(examined(c.f).examination, s).digits, c.digits);
  }
}

// Runs the whole chain for one f. With {} as settings it gives the default methods, against which
// the tests below hold a chosen one.
Solution solved(Coefficients f, const Settings& settings) {
  const test_support::Examined e = examined(f);
  return solve(e.analysis, e.examination, settings);
}

// Keeps the order of the solutions, so the smaller one has to come first in the rows below.
std::vector<std::string> texts(const std::vector<ShownValue>& values) {
  std::vector<std::string> read;
  read.reserve(values.size());
  for (const ShownValue& v : values) read.push_back(text(v));
  return read;
}

// Second row: f′ = 6x² + 6x − 12 gives 36 + 288 = 324, root 18, and (−6 ± 18)/12 gives −2 and 1.
// Divided by 6 first, it would show 1, 1 and −2 instead. In the third row 9 + 12 = 21 is no
// square, so the root is absent.
TEST(Methods, TheMitternachtsformelFillsInABAndCUndivided) {
  Settings abc;
  abc.quadratic = S::Quadratic::Abc;
  const struct {
    const char* catches;
    Coefficients f;
    // A row with false needs an f from which a zero is divided off, since the quotient's line is
    // reached through the division.
    bool slope;  // f′'s line, else the quotient's of the division
    const char* a;
    const char* b;
    const char* c;
    const char* discriminant;
    const char* root;  // "" where √(b² − 4ac) does not come out
    // Left empty in the row whose root does not come out.
    std::vector<std::string> solutions;
  } cases[] = {
      {"the p-q formula's p and q taken for b and c",
       {6, -5, -2, 1},
       false,
       "= 1",
       "= \u22121",
       "= \u22126",
       "= 25",
       "= 5",
       {"= \u22122", "= 3"}},
      {"f′ divided by its leading coefficient first",
       {0, -12, 3, 2},
       true,
       "= 6",
       "= 6",
       "= \u221212",
       "= 324",
       "= 18",
       {"= \u22122", "= 1"}},
      {"a decimal a multiplied as 2·a, or a root that does not come out said to",
       {6, -2, -1.5, 0.5},
       true,
       "= 1.5",
       "= \u22123",
       "= \u22122",
       "= 21",
       "",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // The same f by both methods: p by the default, s by the choice under test.
    const Solution p = solved(c.f, {});
    const Solution s = solved(c.f, abc);
    // References into s and p, which live until the end of the pass.
    const PqLine& line = c.slope ? s.extrema.pq : s.axes.division->quotient_line;
    const PqLine& pq = c.slope ? p.extrema.pq : p.axes.division->quotient_line;
    // The default must leave the abc part unset, or a reader of the record could not tell which
    // formula was used.
    EXPECT_FALSE(pq.abc.has_value());
    ASSERT_TRUE(line.abc.has_value());
    // The p-q formula needs the leading coefficient divided away; here a has to stay in the
    // equation.
    EXPECT_FALSE(line.divided);
    EXPECT_EQ(text(line.abc->a), c.a);
    EXPECT_EQ(text(line.abc->b), c.b);
    EXPECT_EQ(text(line.abc->c), c.c);
    EXPECT_EQ(text(line.abc->discriminant), c.discriminant);
    // An absent root reads as "", the same mark the rows use.
    EXPECT_EQ(line.abc->root ? text(*line.abc->root) : "", c.root);
    EXPECT_EQ(texts(line.solutions), c.solutions);
    // The points found are the same: only the working differs.
    EXPECT_EQ(s.extrema.points.size(), p.extrema.points.size());
  }
}

// First row, zero 1 under 1, −2, −5, 6: bring down 1, product 1, sum −1, product −1, sum −6,
// product −6, sum 0. The last row holds the quotient x² − x − 6 and the remainder, each quotient
// coefficient standing one column left of its own power.
TEST(Methods, HornersSchemeHasThreeRowsTheZeroLeftAndTheRemainderZero) {
  Settings horner;
  horner.division = S::Division::Horner;
  // Writes a row as its cells "power:text", with a leading "p" on the row of products, so a row at
  // the wrong place or a cell in the wrong column changes the string.
  const auto rows = [](const DivisionTable& t) {
    std::vector<std::string> read;
    for (const DivisionRow& row : t.rows) {
      std::string line = row.product ? "p" : "";
      for (const DivisionCell& cell : row.cells)
        line += " " + std::to_string(cell.power) + ":" + cell.text;
      read.push_back(line);
    }
    return read;
  };
  const struct {
    const char* catches;
    Coefficients f;
    const char* zero;
    // True for a zero below 0: zero then holds the digits alone, so −1 is "1" with plus set, as in
    // the divisor x + 1.
    bool plus;
    std::vector<std::string> rows;
  } cases[] = {
      {"the sums taken for the products, or the remainder left out",
       {6, -5, -2, 1},
       "1",
       false,
       {" 3:1 2:\u22122 1:\u22125 0:6", "p 2:1 1:\u22121 0:\u22126",
        " 3:1 2:\u22121 1:\u22126 0:0"}},
      {"a zero below 0 written without its sign, a product 0 left out",
       {-4, -4, 1, 1},
       "1",
       true,
       {" 3:1 2:1 1:\u22124 0:\u22124", "p 2:\u22121 1:0 0:4", " 3:1 2:0 1:\u22124 0:0"}},
      {"a gap of the dividend left out",
       {2, -3, 0, 1},
       "1",
       false,
       {" 3:1 2:0 1:\u22123 0:2", "p 2:1 1:1 0:\u22122", " 3:1 2:1 1:\u22122 0:0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_FALSE(solved(c.f, {}).axes.division->table.horner);
    // A copy, because the Solution it is taken from is a temporary that ends with this statement.
    const DivisionTable t = solved(c.f, horner).axes.division->table;
    EXPECT_TRUE(t.horner);
    EXPECT_EQ(t.zero, c.zero);
    EXPECT_EQ(t.plus, c.plus);
    EXPECT_EQ(rows(t), c.rows);
    // The quotient can be read from the last row of sums, so the separate field stays empty in
    // this scheme.
    EXPECT_TRUE(t.quotient.empty());
  }
}

// For f′ = 6x² + 6x − 12 with zeros −2 and 1 the test values are f′(−3) = 24, f′(−1) = −12 and
// f′(2) = 24; −1 lies between the zeros and serves both points. For (x − 1)³ the slope is 3 on
// both sides, so the sign does not change and the point is a saddle.
TEST(Methods, TheSignChangeTestTakesATestValueOnEachSide) {
  Settings vzw;
  vzw.sufficient = S::Sufficient::SignChange;
  const struct {
    const char* catches;
    Coefficients f;
    std::vector<std::vector<std::string>> around;  // each point's test values: x, f′ there
  } cases[] = {
      {"the test values of the wrong intervals",
       {0, -12, 3, 2},
       {{"= \u22123", "= 24", "= \u22121", "= \u221212"},
        {"= \u22121", "= \u221212", "= 2", "= 24"}}},
      {"a saddle's test decided by f″ = 0", {-1, 3, -3, 1}, {{"= 0", "= 3", "= 2", "= 3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Solution p = solved(c.f, {});
    const Solution s = solved(c.f, vzw);
    EXPECT_FALSE(p.extrema.sign_change);
    EXPECT_TRUE(s.extrema.sign_change);
    // Guards the index into s; the loop runs over the row's list.
    ASSERT_EQ(s.extrema.points.size(), c.around.size());
    for (std::size_t i = 0; i < c.around.size(); ++i) {
      const StationarySolution& point = s.extrema.points[i];
      EXPECT_TRUE(point.by_sign_change);
      // The method may change the working but not the verdict, so the kind is held against the
      // default's.
      EXPECT_EQ(point.kind, p.extrema.points[i].kind);
      std::vector<std::string> read;
      // Flattened to x, slope, x, slope, the left side first, to match a row's list.
      for (const TestValue& t : point.around) {
        read.push_back(text(t.x));
        read.push_back(text(t.slope));
      }
      EXPECT_EQ(read, c.around[i]);
      EXPECT_FALSE(p.extrema.points[i].by_sign_change);
    }
  }
}

}  // namespace
}  // namespace kurve

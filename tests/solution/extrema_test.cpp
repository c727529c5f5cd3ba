// The step Extrempunkte as a record: how f′ = 0 is solved, each stationary point's kind and
// names, which of its numbers are exact, a saddle point's test values. Each row is f as a
// student types it and what the solution must decide for it; the expected numbers are
// worked out by hand (x³ − 2x² − 3x: x = (2 ± √13)/3, f there (−70 ∓ 26√13)/27) or to 50
// digits outside the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facts/examination.hpp"
#include "markup/exact_form_text.hpp"
#include "markup/formula_text.hpp"
#include "solution/derivatives_of.hpp"
#include "solution/extrema_of.hpp"
#include "solution/point_names.hpp"

namespace kurve {
namespace {

using Method = ExtremaSolution::Method;

// Runs the whole chain on one f: analysis, examination, then the step. The derivatives and the
// extrema are taken from the same examination e, so the working and the points speak of one and
// the same f.
ExtremaSolution extrema_of_f(Coefficients f) {
  const Examination e = examine(analyse(f));
  return extrema_of(e, derivatives_of(e));
}

// A number as the text reads it: its form where it shows one, else its digits, after "≈"
// where they are rounded.
std::string read(const ShownValue& v) {
  // The form is dereferenced just where shows_form says so. A row that expects "(2 − √13)/3"
  // therefore fails when the step falls back to digits, even if the digits are right.
  if (v.shows_form) return exact_form_text(*v.form);
  // The prefix comes from number.exact, not from the length of the digits: 8.999976000016·10¹² is
  // expected without "≈", −0.619967 with it.
  return (v.number.exact ? "" : "\u2248 ") + v.number.text();
}

// "f′(0) = 3 > 0" in short: "0 3 +".
std::string read(const TestValue& t) {
  // The sign at the end is a plain + or - taken from the flag, while the numbers carry the
  // typographic minus, as in "−1 −1.47 -". A flag that contradicts its slope therefore shows up in
  // the comparison.
  return read(t.x) + " " + read(t.slope) + (t.positive ? " +" : " -");
}

// A saddle point's f′ as the square: "−3·(x − 1)² ≤ 0"; "" where it is not written.
std::string read(const SquaredSlope& s) {
  // The empty string matches the default of PointRow's square, so a row that says nothing about a
  // square demands that none is written.
  if (!s.written) return "";
  std::string t = s.negative ? "\u2212" : "";
  // The dot stands before a bracket, as in "3·(x − 1)²", and after a power of ten, but not in
  // "3x²", where the factor is a short number and x_S is 0.
  t += read(s.magnitude) + (s.root || s.magnitude.scientific ? "\u00b7" : "");
  // The bracket shows x − x_S with the sign kept apart from the magnitude: x_S = −0.3 gives plus
  // and 0.3, so "(x + 0.3)". Without a root the square is that of x itself.
  t += s.root ? std::string(s.at.plus ? "(x + " : "(x \u2212 ") + read(s.at.magnitude) + ")"
              : std::string("x");
  // One flag gives both the leading minus and the direction of the relation, so a falling saddle
  // reads "−3·(x + 0.3)² ≤ 0".
  return t + (s.negative ? "\u00b2 \u2264 0" : "\u00b2 \u2265 0");
}

// What one stationary point must look like; a case lists its points from left to right. The two
// defaulted fields come last, so a row that gives a zero must first write "" for the square.
struct PointRow {
  StationaryKind kind;
  const char* letter;
  // The letter with the report's number. That number does not follow the order in x: for x³ − 3x
  // the left point is H2 and the right one T1.
  const char* data_name;
  // The name of the point's x: x₁ and x₂ count from the left where there are two points, and a
  // lone point takes its letter instead, as in x_T or x_S.
  const char* place;
  const char* x;
  const char* y;
  std::vector<std::string> around;  // a saddle point's test values
  const char* square = "";          // a saddle point's f′ as the square, "" for none
  const char* zero = "";            // the double zero an extreme point is, "" for none
};

// One f with everything the step must decide about it; catches is printed with a failure and names
// the mistake the row is there for.
struct ExtremaCase {
  const char* catches;
  // Lowest power first: {0, -3, 0, 1} is x³ − 3x.
  Coefficients f;
  Method method;
  // With the p-q line this is true for two solutions and false for a double one, as in (x − 1)³,
  // or for none. The factored rows expect false though they have two.
  bool listed;     // "x₁ = …, x₂ = …" after the working
  bool cubic;      // "keine Extrempunkte und keine Sattelpunkte" where there is none
  // True in the rows of a cubic with two extreme points. It stays false for x³ + x, where cubic
  // already covers both kinds, and for a parabola.
  bool no_saddle;  // "Sattelpunkte: keine."
  std::vector<PointRow> points;
  bool saddle_only = false;  // "f hat keine Extrempunkte." after the saddle point
};

// The rows near a limit differ by how long a number gets. For x³ + 0.37x² − x, p = 0.74/3 = 37/150
// is short, but (p/2)² − q = 1369/90000 + 1/3 = 31369/90000 is not, so the method must be Listed.
// In the row with 2999997, f′ = (2999997x − 1)², so x_S = 1/2999997 and f′(1) = 2999996² =
// 8999976000016. A change to the length limits of written forms can move such rows to another
// method.
const ExtremaCase kCases[] = {
    {"the report's numbers taken for the order in x: H2 is x₁ of x³ − 3x",
     {0, -3, 0, 1},
     Method::Pq,
     true,
     true,
     true,
     {{StationaryKind::Maximum, "H", "H2", "x\u2081", "\u22121", "2", {}},
      {StationaryKind::Minimum, "T", "T1", "x\u2082", "1", "\u22122", {}}}},
    {"the p-q formula for q = 0 where x is factored out: x³ − 3x²",
     {0, 0, -3, 1},
     Method::Factored,
     false,
     true,
     true,
     {{StationaryKind::Maximum, "H", "H2", "x\u2081", "0", "0", {}, "", "N\u2081"},
      {StationaryKind::Minimum, "T", "T1", "x\u2082", "2", "\u22124", {}}}},
    {"a falling cubic's minimum named by place, not by the report's number: −x³ + 3x²",
     {0, 0, 3, -1},
     Method::Factored,
     false,
     true,
     true,
     {{StationaryKind::Minimum, "T", "T1", "x\u2081", "0", "0", {}, "", "N\u2081"},
      {StationaryKind::Maximum, "H", "H2", "x\u2082", "2", "4", {}}}},
    {"surd points rounded rather than written exactly: x³ − 2x² − 3x",
     {0, -3, -2, 1},
     Method::Pq,
     true,
     true,
     true,
     {{StationaryKind::Maximum,
       "H",
       "H2",
       "x\u2081",
       "(2 \u2212 \u221a13)/3",
       "(\u221270 + 26\u221a13)/27",
       {}},
      {StationaryKind::Minimum,
       "T",
       "T1",
       "x\u2082",
       "(2 + \u221a13)/3",
       "\u2212(70 + 26\u221a13)/27",
       {}}}},
    {"a saddle point numbered, its test values left out, or f′ not the square that has no "
     "other zero: (x − 1)³",
     {-1, 3, -3, 1},
     Method::Pq,
     false,
     true,
     false,
     {{StationaryKind::Saddle,
       "S",
       "S",
       "x_S",
       "1",
       "0",
       {"0 3 +", "2 3 +"},
       "3\u00b7(x \u2212 1)\u00b2 \u2265 0"}},
     true},
    {"the only saddle point of x³ at 0, its test values either side, f′ as (x − 0)²",
     {0, 0, 0, 1},
     Method::Pq,
     false,
     true,
     false,
     {{StationaryKind::Saddle,
       "S",
       "S",
       "x_S",
       "0",
       "0",
       {"\u22121 3 +", "1 3 +"},
       "3x\u00b2 \u2265 0"}},
     true},
    {"a falling saddle's square said to be at least 0, or its factor 1 written: −(x + 0.3)³ "
     "+ 0.027 read as −x³ − 0.9x² − 0.27x",
     {0, -0.27, -0.9, -1},
     Method::Pq,
     false,
     true,
     false,
     {{StationaryKind::Saddle,
       "S",
       "S",
       "x_S",
       "\u22120.3",
       "0.027",
       {"\u22121 \u22121.47 -", "0 \u22120.27 -"},
       "\u22123\u00b7(x + 0.3)\u00b2 \u2264 0"}},
     true},
    {"f′ as a square with x_S after \"=\" where x_S = 1/2999997 is too long to write exactly",
     {0, 1, -2999997, 2999994000003},
     Method::Listed,
     true,
     true,
     false,
     {{StationaryKind::Saddle,
       "S",
       "S",
       "x_S",
       "\u2248 3.3\u00b710\u207b\u2077",
       "\u2248 1.1\u00b710\u207b\u2077",
       {"0 1 +", "1 8.999976000016\u00b710\u00b9\u00b2 +"}}},
     true},
    {"a parabola's vertex on the x-axis not said to be its double zero: (x − 1)²",
     {1, -2, 1, 0},
     Method::Linear,
     false,
     false,
     false,
     {{StationaryKind::Minimum, "T", "T", "x_T", "1", "0", {}, "", "N"}}},
    {"a double zero at a maximum said to be the other zero: −x³ + 3x² − 4 = −(x + 1)(x − 2)²",
     {-4, 0, 3, -1},
     Method::Factored,
     false,
     true,
     true,
     {{StationaryKind::Minimum, "T", "T1", "x\u2081", "0", "\u22124", {}},
      {StationaryKind::Maximum, "H", "H2", "x\u2082", "2", "0", {}, "", "N\u2082"}}},
    {"a parabola's vertex by a linear equation, named T without a number: x² − 2x",
     {0, -2, 1, 0},
     Method::Linear,
     false,
     false,
     false,
     {{StationaryKind::Minimum, "T", "T", "x_T", "1", "\u22121", {}}}},
    {"the p-q formula given up for a line it could write: x³ + x (x² = −1/3)",
     {0, 1, 0, 1},
     Method::Pq,
     false,
     true,
     false,
     {}},
    {"a constant f′ not 0 said to have a solution: 2x + 5",
     {5, 2, 0, 0},
     Method::NoSolution,
     false,
     false,
     false,
     {}},
    {"a quadratic f′ without a zero, p too long for the p-q line: x³ + 0.12345671x² + x",
     {0, 1, 0.12345671, 1},
     Method::NoSolution,
     false,
     true,
     false,
     {}},
    {"p too long to write (12345671/150000000) and yet the p-q line: x³ + 0.12345671x² − x",
     {0, -1, 0.12345671, 1},
     Method::Listed,
     true,
     true,
     true,
     {{StationaryKind::Maximum,
       "H",
       "H2",
       "x\u2081",
       "\u2248 \u22120.619967",
       "\u2248 0.429129",
       {}},
      {StationaryKind::Minimum,
       "T",
       "T1",
       "x\u2082",
       "\u2248 0.537663",
       "\u2248 \u22120.346546",
       {}}}},
    {"(p/2)² − q too long to write (31369/90000), p and q short, and yet the p-q line: "
     "x³ + 0.37x² − x",
     {0, -1, 0.37, 1},
     Method::Listed,
     true,
     true,
     true,
     {{StationaryKind::Maximum,
       "H",
       "H2",
       "x\u2081",
       "\u2248 \u22120.713710",
       "\u2248 0.538630",
       {}},
      {StationaryKind::Minimum,
       "T",
       "T1",
       "x\u2082",
       "\u2248 0.467043",
       "\u2248 \u22120.284460",
       {}}}},
    {"a constant f taken for one without a solution: f = 4",
     {4, 0, 0, 0},
     Method::Constant,
     false,
     false,
     false,
     {}},
};

TEST(ExtremaSolution, DecidesTheMethodThePointsAndTheirNames) {
  for (const ExtremaCase& c : kCases) {
    SCOPED_TRACE(c.catches);
    const ExtremaSolution s = extrema_of_f(c.f);
    EXPECT_EQ(s.method, c.method);
    EXPECT_EQ(s.listed, c.listed);
    EXPECT_EQ(s.cubic, c.cubic);
    EXPECT_EQ(s.no_saddle, c.no_saddle);
    // This must stop the test, because the loop below indexes s.points by the expected count and
    // would read past the end of a shorter list. Rows after a failing one are then not reached.
    ASSERT_EQ(s.points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      const StationarySolution& p = s.points[i];
      const PointRow& expected = c.points[i];
      SCOPED_TRACE(expected.place);
      EXPECT_EQ(p.kind, expected.kind);
      EXPECT_EQ(p.point.name, expected.letter);
      EXPECT_EQ(p.point.data_name, expected.data_name);
      EXPECT_EQ(p.place, expected.place);
      // The solution holds x and y twice, once for the working and once in the named point; both
      // copies must read alike, or the text would contradict the point it names.
      EXPECT_EQ(read(p.x), expected.x);
      EXPECT_EQ(read(p.point.x), expected.x);
      EXPECT_EQ(read(p.point.y), expected.y);
      EXPECT_EQ(read(p.y.result), expected.y);
      // Compared as a list, so the number of test values and their order, left of the saddle
      // first, count as well. An extreme point must have none.
      std::vector<std::string> around;
      for (const TestValue& t : p.around) around.push_back(read(t));
      EXPECT_EQ(around, expected.around);
      // The square belongs to the solution and not to a point; it is compared here because its
      // expected text stands in the saddle point's row.
      EXPECT_EQ(read(s.square), expected.square);
      EXPECT_EQ(p.zero, expected.zero);
    }
    // Outside the loop over the points, so it is checked for an f without stationary points too.
    EXPECT_EQ(s.saddle_only, c.saddle_only);
  }
}

// The working's numbers: f″ and f put in where x is short, the factored and the linear
// equation's parts.
TEST(ExtremaSolution, WorksOutEachPointWhereItsNumbersAreShort) {
  const ExtremaSolution cubic = extrema_of_f({0, -3, 0, 1});
  ASSERT_EQ(cubic.points.size(), 2U);
  {
    SCOPED_TRACE("f″(x₁) put in by value: f″(−1) = 6·(−1) = −6");
    // The first point is the left one, x₁ = −1. With f″(x) = 6x the value is −6, which makes it
    // the maximum.
    const WorkedValue& second = cubic.points[0].second;
    EXPECT_EQ(second.function, "f\u2033");
    EXPECT_TRUE(second.argument.by_value);
    EXPECT_TRUE(second.substitution.has_value());
    EXPECT_EQ(read(second.result), "\u22126");
  }
  {
    SCOPED_TRACE("3x² − 3 = 0; geteilt durch 3: x² − 1 = 0, p = 0 and q = −1");
    // Three entries although f′ = 3x² − 3 has no term in x; the factored equation further down,
    // which lacks the constant, has two.
    EXPECT_EQ(cubic.pq.equation.size(), 3U);
    EXPECT_TRUE(cubic.pq.divided);
    EXPECT_EQ(read(cubic.pq.divisor), "3");
    EXPECT_EQ(read(cubic.pq.p), "0");
    EXPECT_EQ(read(cubic.pq.q), "\u22121");
    // (p/2)² − q = 0 − (−1) = 1.
    EXPECT_EQ(read(cubic.pq.radicand), "1");
  }
  const ExtremaSolution surd = extrema_of_f({0, -3, -2, 1});
  {
    SCOPED_TRACE("x² − 4/3x − 1 = 0: −p/2 = 2/3, (p/2)² − q = 13/9");
    // half holds −p/2, with the sign already turned: f′ = 3x² − 4x − 3 gives p = −4/3 and so +2/3.
    // The radicand is 4/9 + 1 = 13/9.
    EXPECT_EQ(read(surd.pq.half), "2/3");
    EXPECT_EQ(read(surd.pq.radicand), "13/9");
  }
  ASSERT_EQ(surd.points.size(), 2U);
  {
    SCOPED_TRACE("a surd put into f³ rather than named: f(x₂)");
    // x₂ = (2 + √13)/3 is exact but unwieldy, so the working must keep the name f(x₂) and offer no
    // substitution; the result itself is still expected as an exact form in the table above.
    const WorkedValue& y = surd.points[1].y;
    EXPECT_FALSE(y.argument.by_value);
    EXPECT_EQ(y.argument.name, "x\u2082");
    EXPECT_FALSE(y.substitution.has_value());
  }
  const ExtremaSolution factored = extrema_of_f({0, 0, -3, 1});
  {
    SCOPED_TRACE("3x² − 6x = 0 ⇔ 3x·(x − 2) = 0: the factor and what is left");
    ASSERT_EQ(factored.factored.equation.size(), 2U);
    EXPECT_EQ(read(factored.factored.equation[0].coefficient), "3");
    EXPECT_EQ(read(factored.factored.equation[1].coefficient), "\u22126");
    // Factor times rest must give the equation back: 3x·x = 3x² and 3x·(−2) = −6x.
    EXPECT_EQ(read(factored.factored.factor.coefficient), "3");
    EXPECT_EQ(factored.factored.factor.power, 1);
    ASSERT_EQ(factored.factored.rest.size(), 2U);
    EXPECT_EQ(read(factored.factored.rest[0].coefficient), "1");
    EXPECT_EQ(read(factored.factored.rest[1].coefficient), "\u22122");
  }
  const ExtremaSolution listed = extrema_of_f({0, -1, 0.37, 1});
  {
    SCOPED_TRACE("f′(x) = 0 ⇔ 3x² + 0.74x − 1 = 0 ⇒ …: f′ as the step Ableitungen has it");
    // This f has no p-q line, as its radicand is too long, so the text needs f′ itself, with
    // 2·0.37 = 0.74 as a decimal and not as a fraction.
    EXPECT_EQ(formula_of(listed.slope).text, "3x\u00b2 + 0.74x \u2212 1");
  }
  const ExtremaSolution linear = extrema_of_f({0, -2, 1, 0});
  {
    SCOPED_TRACE("2x − 2 = 0 ⇔ 2x = 2 ⇔ x = 1");
    EXPECT_TRUE(linear.linear.steps);
    EXPECT_TRUE(linear.linear.isolated);
    // The constant −2 of f′ = 2x − 2 with its sign turned, as it stands on the right of 2x = 2.
    EXPECT_EQ(read(linear.linear.minus_constant), "2");
    EXPECT_EQ(read(linear.linear.x), "1");
  }
}

// f′'s x² = c solved: the solutions as one form, ±x, or ±√c, then simplified where that is no
// longer than a working line's numbers.
TEST(ExtremaSolution, SolvesXSquaredIsCAsFarAsItSimplifies) {
  // Each f has just a term in x and one in x³, so f′ = 3ax² + b and c = −b/(3a). For 3x³ − 7x that
  // is 7/9, whose root is √7/3; for x³ − 4097x it is 4097/3, and 3·4097 = 12291 gives √12291/3.
  const struct {
    const char* catches;
    Coefficients f;
    const char* solved;
  } cases[] = {
      {"a whole root written as a root", {0, -3, 0, 1}, "±1"},
      {"√(7/9) not simplified to √7/3", {0, -7, 0, 3}, "±√7/3"},
      {"√(4097/3) left as it is, as √12291/3 is longer than a form in the text",
       {0, -4097, 0, 1},
       "±√(4097/3) = ±√12291/3"},
      {"√(10⁻¹⁹) simplified into parts beyond a working line's", {0, -3e-19, 0, 1}, "±√(10⁻¹⁹)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // The reference keeps the whole temporary solution alive because pq is a data member of it.
    // Were pq turned into a function that returns a reference, line would dangle.
    const PqLine& line = extrema_of_f(c.f).pq;
    ASSERT_TRUE(line.square);
    std::string solved;
    // The order matters: a finished form comes before a plain value, and the root sign is written
    // just where neither is there.
    if (line.square_form) {
      solved = exact_form_text(*line.square_form, RootSign::PlusMinus);
    } else if (line.square_value) {
      solved = "\u00b1" + read(*line.square_value);
    } else {
      // The brackets follow the record's flag, so √(4097/3) is told apart from √4097/3, which is
      // another number.
      solved = std::string("\u00b1") + (line.radicand_bracketed ? "\u221a(" : "\u221a") +
               read(line.radicand) + (line.radicand_bracketed ? ")" : "");
      // The second form is added just where the record has one. For c = 10⁻¹⁹ it would be
      // √10/10¹⁰, and the row expects the root to stand alone.
      if (line.simplified) solved += " = " + exact_form_text(*line.simplified, RootSign::PlusMinus);
    }
    EXPECT_EQ(solved, c.solved);
  }
}

// The one place that names a stationary point, for the text, the page's data and the graph.
TEST(StationaryPointName, NamesByKindNumberAndPlace) {
  const struct {
    const char* catches;
    PointKind kind;
    // The report's number, 0 for a point without one; it goes into data_name and must not affect
    // place.
    int number;
    // Counts from 0 in the order of x, while the subscript counts from 1: index 1 of 2 is x₂.
    std::size_t index;
    std::size_t count;
    const char* letter;
    const char* data_name;
    const char* place;
  } cases[] = {
      {"the report's number lost in the data", PointKind::Minimum, 1, 1, 2, "T", "T1", "x\u2082"},
      {"the place numbered by the report's number", PointKind::Maximum, 2, 0, 2, "H", "H2",
       "x\u2081"},
      {"the only point numbered 0", PointKind::Maximum, 0, 0, 1, "H", "H", "x_H"},
      {"the bare x for the only place, the variable's name", PointKind::Minimum, 0, 0, 1, "T", "T",
       "x_T"},
      {"a saddle point numbered as the report numbers extreme points", PointKind::Undecided, 1, 0,
       1, "S", "S", "x_S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // A count of 1 makes place take the letter, as in x_H. An undecided kind must give S, and its
    // number 1 must not reach data_name.
    const PointName name = stationary_point_name(c.kind, c.number, c.index, c.count);
    EXPECT_EQ(name.letter, c.letter);
    EXPECT_EQ(name.data_name, c.data_name);
    EXPECT_EQ(name.place, c.place);
  }
}

}  // namespace
}  // namespace kurve

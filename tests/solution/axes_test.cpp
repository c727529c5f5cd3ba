// The step "Schnittpunkte mit den Achsen" as its record: for each method the branch of the
// working taken, the numbers as they will stand (exact, rounded, in which notation), the
// brackets and the names, decided from f's exact facts. The HTML is the golden discussions'
// concern; these tables hold the decisions.
#include "solution/axes_of.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "markup/exact_form_text.hpp"
#include "markup/number_text.hpp"
#include "solution/division_table_of.hpp"

namespace kurve {
namespace {

// Runs the whole chain from the four numbers to the step's record, so a case here also depends on
// analyse() and examine(). Coefficients stand lowest power first: {6, -5, -2, 1} is x³ − 2x² − 5x
// + 6.
AxesSolution axes(Coefficients f) {
  return axes_of(examine(analyse(f)));
}

// A number as the text reads it: its form where the text shows one ("2/3", "−1/1999999"),
// else its digits, after "≈ " where they are rounded.
std::string read(const ShownValue& v) {
  // The form is read without a check of its own, so shows_form may be set only where form holds a
  // value.
  if (v.shows_form) return exact_form_text(*v.form);
  // The "≈ " belongs to the number's own text. Callers that put "= " in front must therefore ask
  // first whether the number writes exactly, or the text reads "= ≈ ".
  return (v.number.exact ? "" : "\u2248 ") + v.number.text();
}

// An empty value still leaves a mark in the expected strings: "2 ± √3 = (none)" says that the
// record holds no simplified form, which a blank would hide.
std::string read(const std::optional<ShownValue>& v) {
  return v ? read(*v) : "(none)";
}

// Terms as the formula reads, each coefficient as read() reads it: "x³ − 2x² − 5x + 6",
// "x² − 1/3x − 2/3"; "" for none.
std::string read(const std::vector<ShownTerm>& terms) {
  std::string t;
  for (const ShownTerm& term : terms) {
    const ShownValue& c = term.coefficient;
    // A term of 0 is left out before its sign is written, so no sign is left standing without a
    // term.
    if (c.zero) continue;
    // Here t still tells whether a term came before. This line must stay above the next one: the
    // other way round, a leading "−" would make t non-empty and get a second sign.
    if (!t.empty()) t += c.negative ? " \u2212 " : " + ";
    if (t.empty() && c.negative) t += "\u2212";
    // The sign is already written, so only the size may follow: −1/3 as a later term gives " − "
    // and then "1/3", which is why a negative form is negated first.
    const std::string magnitude = c.shows_form
                                      ? exact_form_text(c.negative ? c.form->negated() : *c.form)
                                      : c.number.magnitude();
    // A coefficient of size 1 is written only where no x follows: x² and −x², but "+ 1" as the
    // constant.
    if (term.power == 0 || !c.number.is_one()) t += magnitude;
    // A power of ten needs the dot before x, as in "10¹⁹·x²"; other coefficients stand directly at
    // the x.
    if (term.power > 0 && c.number.scientific) t += "\u00b7";
    if (term.power > 0) t += term.power == 1 ? "x" : "x" + superscript(term.power);
  }
  return t;
}

// A number after its name: "= 2", "= 2/3" where it writes exactly, else "≈ 0.333333".
std::string after_name(const ShownValue& v) {
  // Gives "p = −4" but "p ≈ −2.000000": read() brings the "≈ " itself, so "= " is added only for a
  // number that writes exactly.
  return (v.writes_exactly ? "= " : "") + read(v);
}

// (x − r) as the text reads it.
std::string read(const LinearFactor& factor) {
  // The sign sits in plus and the magnitude has none, so the zero −2 reads "(x + 2)" and never "(x
  // − −2)".
  return std::string(factor.plus ? "(x + " : "(x \u2212 ") + read(factor.magnitude) + ")";
}

// The root is written with ±, so one form stands for both solutions: "2 ± 2√3", "(3 ± √5)/2".
std::string read(const std::optional<ShownForm>& form) {
  return form ? exact_form_text(*form, RootSign::PlusMinus) : "(none)";
}

// A p-q line's branch and its numbers as the writer sets them, its words left out.
std::string read(const PqLine& l) {
  std::string t = "x" + std::to_string(l.first) + "," + std::to_string(l.second) + ": ";
  // Dividing by the leading coefficient comes first, since p and q belong to the normal form.
  // Where normal is empty the text reads "with letters", as for 0.9999999999999998x² − 2x + 1.
  if (l.divided) {
    t += "divided by " + read(l.divisor) + ", " +
         (l.normal ? read(*l.normal) + ", " : std::string("with letters, "));
  }
  // The branch for x² = c without a linear term. Each path in it returns, so everything below it
  // is the p-q formula.
  if (l.square) {
    t += "x² = ";
    // With written false the line stays at −q and gives no radicand or root; only the sign of q's
    // case is still told.
    if (!l.written) return t + "−q with q " + read(l.q) + (l.sign < 0 ? " < 0" : "");
    if (l.sign == 0) return t + "0";
    t += read(l.radicand);
    if (l.sign < 0) return t + " < 0";
    // A root that comes out ends the line, as x² = 4 gives "±2". Otherwise the root sign stays and
    // the simplified form follows, or "(none)" where the root already stands as simply as it can,
    // as ±√3.
    if (l.root) return t + ", ±" + read(*l.root);
    return t + ", ±" + (l.radicand_bracketed ? "√(" : "√") + read(l.radicand) +
           (l.radicand_bracketed ? ")" : "") + " = " + read(l.simplified);
  }
  t += "p " + after_name(l.p) + ", q " + after_name(l.q);
  if (!l.written) return t + ", with letters" + (l.sign < 0 ? " < 0" : "");
  // half is −p/2 and p_half is p/2, so their signs differ. For p = −4, q = 1 the line reads 2 ±
  // √((−2)² − 1). q's sign is carried by the operator: q = −8 gives "+ 8".
  t += ": " + read(l.half) + " ± √(" + (l.p_half_bracketed ? "(" : "") + read(l.p_half) +
       (l.p_half_bracketed ? ")" : "") + "² " + (l.q_negative ? "+ " : "− ") + read(l.q_magnitude) +
       ") = ";
  // The sign of the radicand ends the working here: below 0 there is no solution, at 0 there is
  // one double solution, and only above 0 is a root written out.
  if (l.sign <= 0) return t + (l.sign < 0 ? "√" + read(l.radicand) + " < 0" : "double");
  t += read(l.half) + " ± " + (l.radicand_bracketed ? "√(" : "√") + read(l.radicand) +
       (l.radicand_bracketed ? ")" : "");
  // solutions are read only where root is set. A root that does not come out has the simplified
  // form instead, so the two endings exclude each other.
  if (l.root) {
    return t + " = " + read(l.half) + " ± " + read(*l.root) + ": " + read(l.solutions[0]) + ", " +
           read(l.solutions[1]);
  }
  return t + " = " + read(l.simplified);
}

// The p-q line of a step: the parabola's, the rest's after x, or the quotient's.
const PqLine* pq_line(const AxesSolution& s) {
  // The pointer leads into s, so s must outlive it; the caller keeps its solution in a local
  // variable for this reason. The result is null where the method has no p-q line, as for a linear
  // f.
  if (s.pq) return &*s.pq;
  if (s.factored && s.factored->pq) return &*s.factored->pq;
  if (s.division) return &s.division->quotient_line;
  return nullptr;
}

// Each case fixes one path through the p-q line. For 3x² − x − 2 the normal form has p = −1/3 and
// q = −2/3; the radicand is 1/36 + 2/3 = 25/36, its root 5/6, and 1/6 ± 5/6 gives −2/3 and 1. The
// indices in "x1,3" follow the zero list: x³ − 3x has 0 between −√3 and √3, so the rest after x
// holds the first and the third.
TEST(AxesSolution, DecidesEachPqLine) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* line;
  } cases[] = {
      {"p-q without its numbers, or a surd simplified that stands as it is",
       {1, -4, 1, 0},
       "x1,2: p = −4, q = 1: 2 ± √((−2)² − 1) = 2 ± √3 = (none)"},
      {"√12 not simplified",
       {-8, -4, 1, 0},
       "x1,2: p = −4, q = −8: 2 ± √((−2)² + 8) = 2 ± √12 = 2 ± 2√3"},
      {"decimals where the root does not come out, rather than fractions throughout",
       {1, -3, 1, 0},
       "x1,2: p = −3, q = 1: 3/2 ± √((−3/2)² − 1) = 3/2 ± √(5/4) = (3 ± √5)/2"},
      {"fractions where each number is a decimal and the root comes out",
       {-6, -1, 1, 0},
       "x1,2: p = −1, q = −6: 0.5 ± √((−0.5)² + 6) = 0.5 ± √6.25 = 0.5 ± 2.5: −2, 3"},
      {"a fraction's root written as a root, or the solutions not in fractions",
       {-2, -1, 3, 0},
       "x1,2: divided by 3, x² − 1/3x − 2/3, p = −1/3, q = −2/3: 1/6 ± √((−1/6)² + 2/3) = 1/6 ± "
       "√(25/36) = 1/6 ± 5/6: −2/3, 1"},
      {"a double solution said to be two",
       {1, -2, 1, 0},
       "x1,2: p = −2, q = 1: 1 ± √((−1)² − 1) = double"},
      {"a root of a negative number", {5, 2, 1, 0}, "x1,2: p = 2, q = 5: −1 ± √(1² − 5) = √−4 < 0"},
      {"x² = c solved by the formula", {-4, 0, 1, 0}, "x1,2: x² = 4, ±2"},
      {"x² = c below 0 given a root", {1, 0, 1, 0}, "x1,2: x² = −1 < 0"},
      {"√(5/2) not simplified to √10/2, or without its brackets",
       {-5, 0, 2, 0},
       "x1,2: divided by 2, x² − 2.5, x² = 2.5, ±√2.5 = ±√10/2"},
      {"p and q rounded in the normal form, or the formula with rounded numbers",
       {1, -2, 0.9999999999999998, 0},
       "x1,2: divided by 0.9999999999999998, with letters, p ≈ −2.000000, q ≈ 1.000000, with "
       "letters"},
      {"x² = c too long to write exactly: a root of rounded digits",
       {0, -1, 0, 1999999},
       "x1,3: divided by 1999999, with letters, x² = −q with q ≈ −0.000001"},
      {"(p/2)² of a power of ten without brackets",
       {-1e19, 1e10, 1, 0},
       "x1,2: p = 10¹⁰, q = −10¹⁹: −5·10⁹ ± √((5·10⁹)² + 10¹⁹) = −5·10⁹ ± √(3.5·10¹⁹) = (none)"},
      {"the quotient's solutions named otherwise than the list (−0.5, and 1 found twice), or "
       "not divided",
       {-1, 0, 3, -2},
       "x1,2: divided by −2, x² − 0.5x − 0.5, p = −0.5, q = −0.5: 0.25 ± √((−0.25)² + 0.5) = 0.25 "
       "± "
       "√0.5625 = 0.25 ± 0.75: −0.5, 1"},
      {"the rest after x factored out named x₁,₂ or x₂,₃, not as the list names ±√3 around 0",
       {0, -3, 0, 1},
       "x1,3: x² = 3, ±√3 = (none)"},
      {"the quotient's zeros named x₂,₃ where the zero found, 1, lies between −2 and 3",
       {6, -5, -2, 1},
       "x1,3: p = −1, q = −6: 0.5 ± √((−0.5)² + 6) = 0.5 ± √6.25 = 0.5 ± 2.5: −2, 3"},
      {"the quotient's zeros named apart from the list where the zero found counts twice: −2 "
       "and 1 of x³ − 3x + 2",
       {2, -3, 0, 1},
       "x1,2: p = 1, q = −2: −0.5 ± √(0.5² + 2) = −0.5 ± √2.25 = −0.5 ± 1.5: −2, 1"},
      {"the quotient's double zero named x₂,₃ where the zero found, 1, is the larger: "
       "(x − 1)(x + 2)²",
       {-4, 0, 3, 1},
       "x1,3: p = 4, q = 4: −2 ± √(2² − 4) = double"},
      {"a root left as √(a/b) where the solutions' form is too long to stand alone in the text",
       {6, 11.7, 2, 0},
       "x1,2: divided by 2, x² + 5.85x + 3, p = 5.85, q = 3: −117/40 ± √((117/40)² − 3) = −117/40 "
       "± √(8889/1600) = (−117 ± √8889)/40"},
      {"x = ±√(a/b) not simplified where √a·b/b is longer than a form in the text",
       {-485, 0, 656, 0},
       "x1,2: divided by 656, x² − 485/656, x² = 485/656, ±√(485/656) = ±√19885/164"},
  };
  for (const auto& c : cases) {
    // Each failure in the loop comes from the same source line, so the trace names the mistake
    // that the failing case stands for.
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    const PqLine* line = pq_line(s);
    // An assertion, not an expectation: it leaves the test before the null pointer is read. The
    // cases after it are then not run.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(read(*line), c.line);
  }
}

// The zero found first, by trying or as the 0 of x factored out, named as the zero list names
// it: "x₂ = 1" where N₂ is 1, never x₁ beside N₂.
TEST(AxesSolution, NamesTheZeroFoundAsTheListDoes) {
  // The index counts the different zeros from the left, starting at 1. x³ − 2x² − 2x + 4 is (x −
  // 2)(x² − 2), with zeros −√2, √2 and 2, so the 2 found by trying has index 3. A zero that counts
  // twice takes one place: x³ − 3x + 2 has −2 and 1, and 1 has index 2.
  const struct {
    const char* catches;
    Coefficients f;
    int index;
  } cases[] = {
      {"the smallest of three zeros, found first, named otherwise", {-6, 11, -6, 1}, 1},
      {"the zero found by trying named x₁ though the list names it N₂", {6, -5, -2, 1}, 2},
      {"the largest zero, found by trying, named x₁", {4, -2, -2, 1}, 3},
      {"a zero found that counts twice named apart from its place in the list", {2, -3, 0, 1}, 2},
      {"the only zero, N, given an index of its place", {1, -3, 3, -1}, 1},
      {"0 factored out named x₁ though −√3 comes first", {0, -3, 0, 1}, 2},
      {"0 factored out named by its place where the rest has no zero", {0, 1, 0, 1}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    // The zero found comes either from a division or from x factored out. A case with neither
    // stops at the assertion below instead of passing without a check.
    if (s.division) {
      EXPECT_EQ(s.division->index, c.index);
    } else {
      ASSERT_TRUE(s.factored.has_value());
      EXPECT_EQ(s.factored->index, c.index);
    }
  }
}

// The method by the form of f, and the working of the methods without a p-q line or trials.
TEST(AxesSolution, TakesTheWorkingOfEachMethod) {
  // The working is put together from the parts the record holds, so a part set by mistake changes
  // the string as much as a part left out. A constant has no part at all and must give "".
  const struct {
    const char* catches;
    Coefficients f;
    AxesMethod method;
    const char* working;
  } cases[] = {
      {"a constant given a working", {3, 0, 0, 0}, AxesMethod::Constant, ""},
      {"the linear equation solved in one jump",
       {1, 2, 0, 0},
       AxesMethod::Linear,
       "2x = −1, x = −0.5"},
      {"\"x = ≈\": a rounded x after \"=\"",
       {-1, 1999999, 0, 0},
       AxesMethod::Linear,
       "1999999x = 1, x ≈ 0.000001"},
      {"x = −b isolated where a is 1", {1e-9, 1, 0, 0}, AxesMethod::Linear, "x = −10⁻⁹"},
      {"x² − 2x solved by p-q with q = 0",
       {0, -2, 1, 0},
       AxesMethod::Factoring,
       "x·(x − 2): at once x = 2"},
      {"a leading coefficient not divided after factoring x out",
       {0, -4, 2, 0},
       AxesMethod::Factoring,
       "x·(2x − 4): 2x = 4, x = 2"},
      {"x² (x − 3) not factored", {0, 0, -3, 1}, AxesMethod::Factoring, "x²·(x − 3): x = 3"},
      {"2x³ = 0 not divided by 2", {0, 0, 0, 2}, AxesMethod::Factoring, "x³, divided"},
      {"x (x² − 3) not factored", {0, -3, 0, 1}, AxesMethod::Factoring, "x·(x² − 3): p-q"},
      {"x³ = 8 not solved by the root", {-8, 0, 0, 1}, AxesMethod::Root, "x³ = 8: ∛8 = 2"},
      {"a negative cube's root taken of a negative number",
       {8, 0, 0, 1},
       AxesMethod::Root,
       "x³ = −8: −∛8 = −2"},
      {"a root that does not come out given digits after \"=\"",
       {-2, 0, 0, 1},
       AxesMethod::Root,
       "x³ = 2: ∛2"},
      {"∛8·10²⁷ for ∛(8·10²⁷)",
       {-8e27, 0, 0, 1},
       AxesMethod::Root,
       "x³ = 8·10²⁷: ∛(8·10²⁷) = 2·10⁹"},
      {"\"x³ = ≈\" and a cube root of rounded digits",
       {1, 0, 0, 1999999},
       AxesMethod::Root,
       "1999999x³ = −1, x ≈ −0.007937"},
      {"a parabola not solved by p-q", {1, -4, 1, 0}, AxesMethod::Pq, "p-q"},
      {"x³ − 2x² − 5x + 6 said to need an approximation",
       {6, -5, -2, 1},
       AxesMethod::Division,
       "trials, division"},
      {"x³ − 2x² − x + 1 said to have a rational zero",
       {1, -1, -2, 1},
       AxesMethod::Approximation,
       "trials, 3 enclosures"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    EXPECT_EQ(s.method, c.method);
    std::string working;
    // The step "2x = −1" appears only where isolated is set; with slope 1, x + 10⁻⁹ = 0 goes
    // straight to "x = −10⁻⁹". The slope is put into a list of one term so that the reader of
    // formulas writes it.
    const auto linear = [](const ZeroLinearWorking& w) {
      return (w.isolated
                  ? read(std::vector<ShownTerm>{w.slope}) + " = " + read(w.minus_constant) + ", "
                  : std::string()) +
             "x " + (w.x.writes_exactly ? "= " : "") + read(w.x);
    };
    if (s.linear) working = linear(*s.linear);
    if (s.factored) {
      const FactoredWorking& w = *s.factored;
      // After x³ is factored out nothing is left to solve. The one open question is whether the
      // leading coefficient was divided away first, as for 2x³ = 0.
      if (w.factor == FactoredWorking::Factor::XCubed) {
        working = w.divided ? "x³, divided" : "x³";
      } else {
        working =
            (w.factor == FactoredWorking::Factor::XSquared ? "x²·(" : "x·(") + read(w.rest) + "): ";
        // Three ways to solve what is left after factoring: x − 2 at once, 2x − 4 as a linear
        // equation, x² − 3 by p-q. Each is added on its own, so two of them set together would
        // show in the string.
        if (w.at_once) working += "at once x = " + read(*w.at_once);
        if (w.linear) working += linear(*w.linear);
        if (w.pq) working += "p-q";
      }
    }
    if (s.cube) {
      const CubeRootWorking& w = *s.cube;
      // The root is taken of the size, with the sign in front: x³ = −8 gives −∛8 = −2. Brackets
      // keep a product under the root, as in ∛(8·10²⁷) = 2·10⁹. Where the root does not come out,
      // as for x³ = 2, zero_written is false and the line ends at ∛2.
      if (w.written) {
        working = "x³ = " + read(w.cube) + ": " + (w.negative ? "−∛" : "∛") +
                  (w.bracketed ? "(" : "") + read(w.magnitude) + (w.bracketed ? ")" : "") +
                  (w.zero_written ? " = " + read(w.zero) : "");
      } else {
        // Where the cube cannot be written exactly, the equation stays undivided and the rounded
        // zero follows: "1999999x³ = −1, x ≈ −0.007937". The "≈ " comes from read().
        working = read(std::vector<ShownTerm>{w.cubed}) + " = " + read(w.minus_constant) + ", x " +
                  read(w.zero);
      }
    }
    // From here the order of the statements matters: p-q and trials replace the string, while the
    // division and the enclosures are appended to it, which gives "trials, division" or "trials, 3
    // enclosures".
    if (s.pq) working = "p-q";
    if (s.trials) working = "trials";
    if (s.division) working += ", division";
    if (s.method == AxesMethod::Approximation) {
      working += ", " + std::to_string(s.enclosures.size()) + " enclosures";
    }
    EXPECT_EQ(working, c.working);
  }
}

// An equation with decimals or a common factor is turned into one with coprime whole coefficients
// before candidates are tried. 1.5x³ − 3x² − 7.5x + 9 times 2 is 3x³ − 6x² − 15x + 18, and divided
// by 3 it is x³ − 2x² − 5x + 6. The equation in between is recorded only where both steps are
// taken; with one step it is empty and reads "".
TEST(AxesSolution, MakesTheEquationWholeStepByStep) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* multiplier;
    const char* multiplied;
    const char* divisor;
    const char* equation;
    const char* name;
  } cases[] = {
      {"f's own whole equation called g",
       {6, -5, -2, 1},
       "(none)",
       "",
       "(none)",
       "x³ − 2x² − 5x + 6",
       "f"},
      {"decimals not made whole before trying",
       {3, -2.5, -1, 0.5},
       "2",
       "",
       "(none)",
       "x³ − 2x² − 5x + 6",
       "g"},
      {"a common factor not divided out",
       {12, -10, -4, 2},
       "(none)",
       "",
       "2",
       "x³ − 2x² − 5x + 6",
       "g"},
      {"the equation times 2 not written out before it is divided by 3",
       {9, -7.5, -3, 1.5},
       "2",
       "3x³ − 6x² − 15x + 18",
       "3",
       "x³ − 2x² − 5x + 6",
       "g"},
      {"the candidates taken from f, not from the whole equation",
       {3, -5.5, -1.5, 1},
       "2",
       "",
       "(none)",
       "2x³ − 3x² − 11x + 6",
       "g"},
      {"the whole equation's numbers of more than 17 digits rounded, as if exact",
       {1.2345678901234568e16, -1.2345678901234568e16, -0.0625, 0.0625},
       "16",
       "",
       "(none)",
       "x³ − x² − 1.97530862419753088·10¹⁷·x + 1.97530862419753088·10¹⁷",
       "g"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    // Trials must exist before the equation inside them is read; the assertion leaves the test
    // otherwise.
    ASSERT_TRUE(s.trials.has_value());
    const WholeEquation& q = s.trials->equation;
    EXPECT_EQ(read(q.multiplier), c.multiplier);
    EXPECT_EQ(read(q.multiplied), c.multiplied);
    EXPECT_EQ(read(q.divisor), c.divisor);
    EXPECT_EQ(read(q.equation), c.equation);
    EXPECT_EQ(q.name, c.name);
    // The name and the flag must agree: "g" exactly where the equation was multiplied or divided,
    // "f" where f's own coefficients are used.
    EXPECT_EQ(q.scaled, q.name == "g");
  }
}

// Each candidate tried as "x: value", the zero as "x: 0" and its substitution, each term
// "c·(x)^k" with its brackets; the zero checked among too many candidates after "|".
std::string read(const CandidateSubstitution& s) {
  std::string t;
  for (const CandidateSubstitution::Term& term : s.terms) {
    // The first term gets its sign too, even a plus. The caller therefore writes " =" without a
    // space after it, which gives "0 = + 2·(−2)^3 …".
    t += term.minus ? " − " : " + ";
    // A coefficient is missing where the power stands alone, as in "(0.5)^2"; the dot below
    // depends on the same test.
    if (term.coefficient) t += read(*term.coefficient);
    // The constant has no x to put in, so it ends here, after its sign and its number.
    if (term.power == 0) continue;
    if (term.coefficient) t += "·";
    t += (term.bracketed ? "(" : "") + read(s.x) + (term.bracketed ? ")" : "");
    if (term.power > 1) t += "^" + std::to_string(term.power);
  }
  return t;
}

// Candidates are p/q with p dividing the constant and q the leading coefficient; with 1 or −1 in
// front they are whole. For 2x³ − 3x² − 11x + 6 the trials go 1, −1, 2, −2 with values −6, 12,
// −12, 0 and stop at the first zero. Where there are too many candidates to list, a zero among
// them is only checked, and without one nothing is claimed.
TEST(AxesSolution, TriesTheCandidatesAsATextbookDoes) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* rule;
    const char* trials;
  } cases[] = {
      {"the candidates tried before the zero left out, or values of f, not of the equation",
       {6, -11, -3, 2},
       "±p/q: p | 6, q | 2",
       "1: −6, −1: 12, 2: −12, −2: 0 = + 2·(−2)^3 − 3·(−2)^2 − 11·(−2) + 6"},
      {"a fraction candidate raised without its brackets, or written 1/2 where its digits are "
       "whole",
       {-1, 1, 1, 2},
       "±p/q: p | 1, q | 2",
       "1: 3, −1: −3, 0.5: 0 = + 2·(0.5)^3 + (0.5)^2 + 0.5 − 1"},
      {"the leading coefficient −1 said to allow fractions",
       {1, -3, 3, -1},
       "whole: −1, p | 1",
       "1: 0 = − 1^3 + 3·1^2 − 3·1 + 1"},
      {"a power of a power of ten put in without brackets, 10¹⁹³ for (10¹⁹)³",
       {-1e19, 1, -1e19, 1},
       "whole: 1, p | 10¹⁹",
       "| + (10¹⁹)^3 − 10¹⁹·(10¹⁹)^2 + 10¹⁹ − 10¹⁹"},
      {"no candidate is a zero said otherwise", {1, -1, -2, 1}, "whole: 1, p | 1", "1: −1, −1: −1"},
      {"too many candidates listed, or the zero among them not checked, or rounded",
       {1, 1999999, 1, 1999999},
       "±p/q: p | 1, q | 1999999",
       "| + 1999999·(−1/1999999)^3 + (−1/1999999)^2 + 1999999·(−1/1999999) + 1"},
      {"the equation's long numbers put in as rounded digits, or the candidates said to divide "
       "a rounded number",
       {1.2345678901234568e16, -1.2345678901234568e16, -0.0625, 0.0625},
       "whole: 1, p | 1.97530862419753088·10¹⁷",
       "| + 1^3 − 1^2 − 1.97530862419753088·10¹⁷·1 + 1.97530862419753088·10¹⁷"},
      {"a check claimed where no candidate is a zero and too many to list",
       {-1, 1999999, 1, 1999999},
       "±p/q: p | 1, q | 1999999",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    ASSERT_TRUE(s.trials.has_value());
    const TrialWorking& t = *s.trials;
    // The rule for whole candidates shows the leading coefficient with its sign, 1 or −1. The rule
    // for fractions shows its magnitude, since divisors do not depend on the sign.
    EXPECT_EQ(t.rule.whole ? "whole: " + read(t.rule.leading) + ", p | " + read(t.rule.constant)
                           : "±p/q: p | " + read(t.rule.constant) + ", q | " +
                                 read(t.rule.leading_magnitude),
              c.rule);
    std::string trials;
    for (const Trial& trial : t.trials) {
      if (!trials.empty()) trials += ", ";
      // The zero is written as "0" from its flag and not from its value, and the substitution that
      // proves it follows.
      trials += read(trial.x) + ": " + (trial.zero ? "0" : read(trial.value));
      if (trial.substitution) trials += " =" + read(*trial.substitution);
    }
    // The zero checked without a list comes after "|", so it cannot be mistaken for a trial in a
    // list.
    if (t.checked) trials += "|" + read(*t.checked);
    EXPECT_EQ(trials, c.trials);
    // listed must say the same as the list itself, also where there are too many candidates and
    // the list is empty.
    EXPECT_EQ(t.listed, !t.trials.empty());
  }
}

// A table's rows as "cell@power" for each cell, "*" before a product's row.
std::string read(const DivisionTable& table) {
  std::string rows;
  for (const DivisionRow& row : table.rows) {
    rows += row.product ? "*" : "";
    // The number after "@" is the column, named by its power of x. A subtracted product's closing
    // parenthesis sits in the text of its last cell, so a misplaced one shows up here.
    for (const DivisionCell& cell : row.cells)
      rows += cell.text + "@" + std::to_string(cell.power) + " ";
    rows += "\n";
  }
  // As with a linear factor, the zero's text has no sign of its own and plus chooses the operator:
  // dividing by the zero −2 reads ": (x + 2) =".
  rows += std::string(": (x ") + (table.plus ? "+ " : "− ") + table.zero + ") =";
  for (const std::string& term : table.quotient) rows += " " + term;
  return rows;
}

// For x³ − 2x² − 5x + 6 by (x − 1): x²·(x − 1) = x³ − x² leaves −x² − 5x, then −x·(x − 1) leaves
// −6x + 6, then −6·(x − 1) leaves 0. In x³ − x² − x + 1 the x² column vanishes with the first
// product, so both last terms come down at once and the quotient x² − 1 needs only two steps.
TEST(AxesSolution, SetsTheDivisionTableAndItsQuotient) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* table;
    const char* factor;
    const char* quotient;
  } cases[] = {
      {"the textbook's example: a column, a sign or a parenthesis wrong",
       {6, -5, -2, 1},
       "x³@3 − 2x²@2 − 5x@1 + 6@0 \n*−(x³@3 − x²)@2 \n−x²@2 − 5x@1 \n*−(−x²@2 + x)@1 \n"
       "−6x@1 + 6@0 \n*−(−6x@1 + 6)@0 \n0@0 \n: (x − 1) = x² − x − 6",
       "(x − 1)",
       "x² − x − 6"},
      {"a zero quotient term written as a step of its own",
       {1, -1, -1, 1},
       "x³@3 − x²@2 − x@1 + 1@0 \n*−(x³@3 − x²)@2 \n−x@1 + 1@0 \n*−(−x@1 + 1)@0 \n0@0 \n"
       ": (x − 1) = x² − 1",
       "(x − 1)",
       "x² − 1"},
      {"a negative zero divided by as (x − −2), or a gap not filled with 0x",
       {6, -11, -3, 2},
       "2x³@3 − 3x²@2 − 11x@1 + 6@0 \n*−(2x³@3 + 4x²)@2 \n−7x²@2 − 11x@1 \n*−(−7x²@2 − 14x)@1 \n"
       "3x@1 + 6@0 \n*−(3x@1 + 6)@0 \n0@0 \n: (x + 2) = 2x² − 7x + 3",
       "(x + 2)",
       "2x² − 7x + 3"},
      {"the zero 0.5 written 1/2 in the table while the text says 0.5",
       {-1, 1, 1, 2},
       "2x³@3 + x²@2 + x@1 − 1@0 \n*−(2x³@3 − x²)@2 \n2x²@2 + x@1 \n*−(2x²@2 − x)@1 \n"
       "2x@1 − 1@0 \n*−(2x@1 − 1)@0 \n0@0 \n: (x − 0.5) = 2x² + 2x + 2",
       "(x − 0.5)",
       "2x² + 2x + 2"},
      {"the division's numbers in full digits beside the text's powers of ten",
       {-1e19, 1, -1e19, 1},
       "x³@3 − 10¹⁹·x²@2 + x@1 − 10¹⁹@0 \n*−(x³@3 − 10¹⁹·x²)@2 \nx@1 − 10¹⁹@0 \n"
       "*−(x@1 − 10¹⁹)@0 \n0@0 \n: (x − 10¹⁹) = x² + 1",
       "(x − 10¹⁹)",
       "x² + 1"},
      {"a rational zero too long for a short form divided by as rounded digits",
       {1, 1999999, 1, 1999999},
       "1999999x³@3 + x²@2 + 1999999x@1 + 1@0 \n*−(1999999x³@3 + x²)@2 \n1999999x@1 + 1@0 \n"
       "*−(1999999x@1 + 1)@0 \n0@0 \n: (x + 1/1999999) = 1999999x² + 1999999",
       "(x + 1/1999999)",
       "1999999x² + 1999999"},
      {"a whole number of more than 17 digits written as a fraction over 1, or rounded",
       {1.2345678901234568e16, -1.2345678901234568e16, -0.0625, 0.0625},
       "x³@3 − x²@2 − 1.97530862419753088·10¹⁷·x@1 + 1.97530862419753088·10¹⁷@0 \n"
       "*−(x³@3 − x²)@2 \n−1.97530862419753088·10¹⁷·x@1 + 1.97530862419753088·10¹⁷@0 \n"
       "*−(−1.97530862419753088·10¹⁷·x@1 + 1.97530862419753088·10¹⁷)@0 \n0@0 \n"
       ": (x − 1) = x² − 1.97530862419753088·10¹⁷",
       "(x − 1)",
       "x² − 1.97530862419753088·10¹⁷"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    ASSERT_TRUE(s.division.has_value());
    // Table, factor and quotient are compared separately because the table holds finished text
    // while the other two hold numbers. Both must write a number the same way, 0.5 in one and not
    // 1/2 in the other.
    EXPECT_EQ(read(s.division->table), c.table);
    EXPECT_EQ(read(s.division->factor), c.factor);
    EXPECT_EQ(read(s.division->quotient), c.quotient);
  }
}

// The factored form is there only where a zero repeats. −2x³ + 3x² − 1 is (−2)·(x + 0.5)(x − 1)²:
// the zero 1 was divided out and is a zero of the quotient again. In −x³ + 3x² − 4 the zero
// divided out is −1 and the quotient alone holds 2 twice, so "again" is missing.
TEST(AxesSolution, WritesARepeatedZerosFactors) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* factored;
  } cases[] = {
      {"the factored form written where every zero is simple", {6, -5, -2, 1}, "(none)"},
      {"x = 1 not said to be the quotient's zero again",
       {2, -3, 0, 1},
       "again 1, (x + 2)(x − 1)^2: 1 twice"},
      {"a double zero of the quotient not written as a square, or −1 as a factor",
       {-4, 0, 3, -1},
       "−(x + 1)(x − 2)^2: 2 twice"},
      {"a triple zero not written as a cube", {1, -3, 3, -1}, "again 1, −(x − 1)^3: 1 three times"},
      {"a negative leading coefficient before the factors without its brackets",
       {-1, 0, 3, -2},
       "again 1, (−2)·(x + 0.5)(x − 1)^2: 1 twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    ASSERT_TRUE(s.division.has_value());
    std::string factored = "(none)";
    if (s.division->factored) {
      const FactoredForm& form = *s.division->factored;
      factored = form.again ? "again " + read(form.divided) + ", " : "";
      // A leading −1 is only a minus sign, any other leading coefficient but 1 is a factor with a
      // dot, and 1 is not written at all.
      if (form.minus) factored += "−";
      if (form.leading) {
        factored += (form.leading_bracketed ? "(" : "") + read(*form.leading) +
                    (form.leading_bracketed ? ")·" : "·");
      }
      for (const FactoredForm::Power& p : form.factors) {
        factored += read(p.factor) + (p.power > 1 ? "^" + std::to_string(p.power) : "");
      }
      // A cubic's repeated zero counts two or three times, so whatever is not 2 is read as three.
      factored += ": " + read(form.repeated) + (form.count == 2 ? " twice" : " three times");
    }
    EXPECT_EQ(factored, c.factored);
  }
}

// Where no rational zero exists, each zero is enclosed between neighbouring whole numbers. For x³
// − 2x² − x + 1 the values at −1, 0, 1, 2, 3 are −1, 1, −1, −1, 7, so the sign changes in [−1, 0],
// [0, 1] and [2, 3]. Between 1 and 2 it does not change, and no interval is given.
TEST(AxesSolution, EnclosesTheZerosOfACubicWithoutARationalOne) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* enclosures;
  } cases[] = {
      {"the textbook's three unit intervals, or a value of f at them",
       {1, -1, -2, 1},
       "f(−1) = −1, f(0) = 1; f(0) = 1, f(1) = −1; f(2) = −1, f(3) = 7"},
      {"a zero beyond 10⁹ given an interval", {-1, 0, -1e9, 1}, "too far"},
      {"an enclosure's values in digits that are not the whole value",
       {1.9999999999999, -3, 0, 1},
       "f(−2) = −10⁻¹³, f(−1) = 3.9999999999999; f(0) = 1.9999999999999, f(1) = −10⁻¹³; "
       "f(1) = −10⁻¹³, f(2) = 3.9999999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    std::string enclosures;
    for (const SignChange& e : s.enclosures) {
      if (!enclosures.empty()) enclosures += "; ";
      // The ends and their values are read only for an enclosed zero. The other kinds become
      // words, so an unexpected one fails the comparison with its name in the message.
      switch (e.kind) {
        case SignChange::Kind::Enclosed:
          enclosures += "f(" + read(e.left) + ") = " + read(e.value_left) + ", f(" + read(e.right) +
                        ") = " + read(e.value_right);
          // Different signs at the ends are what proves a zero in between, f being continuous;
          // this holds the record to it apart from the expected text.
          EXPECT_NE(e.value_left.negative, e.value_right.negative);
          break;
        case SignChange::Kind::TooClose:
          enclosures += "too close";
          break;
        case SignChange::Kind::TooFar:
          enclosures += "too far";
          break;
        case SignChange::Kind::NoSignChange:
          enclosures += "no sign change";
          break;
      }
    }
    EXPECT_EQ(enclosures, c.enclosures);
  }
}

// The bisection's rows as "a b m f(m)", then the interval left and whether f has more zeros.
TEST(AxesSolution, HalvesTheFirstZeroEnclosed) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* rows;
  } cases[] = {
      {"the half kept whose ends have the same sign, or f(m) written with all its digits",
       {1, -1, -2, 1},
       "−1 0 −0.5 0.875; −1 −0.5 −0.75 0.203125; −1 −0.75 −0.875 ≈ −0.326172; −0.875 −0.75 "
       "−0.8125 ≈ −0.044189; left −0.8125 −0.75, others"},
      {"a falling cubic's halves kept by a rising one's signs",
       {-1, 1, 2, -1},
       "−1 0 −0.5 −0.875; −1 −0.5 −0.75 −0.203125; −1 −0.75 −0.875 ≈ 0.326172; −0.875 −0.75 "
       "−0.8125 ≈ 0.044189; left −0.8125 −0.75, others"},
      {"other zeros said where f has one",
       {1, 1, 0, 1},
       "−1 0 −0.5 0.375; −1 −0.5 −0.75 −0.171875; −0.75 −0.5 −0.625 ≈ 0.130859; −0.75 −0.625 "
       "−0.6875 ≈ −0.012451; left −0.6875 −0.625"},
      {"a bisection where no zero is enclosed", {-1, 0, -1e9, 1}, "none"},
      {"a bisection where a rational zero was found", {6, -5, -2, 1}, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    std::string rows;
    const Bisection& b = s.bisection;
    // a, b, middle and value are columns of one table and must have equal length, as the loop
    // counts by a alone. For x³ − 2x² − x + 1 on [−1, 0], f(−0.5) = 0.875 differs in sign from
    // f(−1) = −1, so [−1, −0.5] is kept. Four halvings leave a width of 1/16, from −0.8125 to
    // −0.75.
    for (std::size_t i = 0; i < b.a.size(); ++i) {
      rows += read(b.a[i]) + " " + read(b.b[i]) + " " + read(b.middle[i]) + " " + read(b.value[i]) +
              "; ";
      // Every middle is rational, and a cubic halved here has no rational zero, so no middle can
      // hit the zero and each row has a sign to decide by.
      EXPECT_FALSE(b.value[i].zero);
    }
    // low, high and others are read only where rows exist; a solution without a bisection gives
    // "none".
    if (!b.a.empty()) {
      rows += "left " + read(b.low) + " " + read(b.high) + (b.others ? ", others" : "");
    }
    EXPECT_EQ(rows.empty() ? "none" : rows, c.rows);
  }
}

// The list as "name/data-name x multiplicity", then what is said of the rounded digits.
TEST(AxesSolution, NamesTheZerosAndChecksTheirDigits) {
  // Near-equal zeros show why the digits need a word. 0.9999999999999998x² − 2x + 1 has zeros
  // about 1.5·10⁻⁸ on either side of 1, and both read ≈ 1.000000, so they are named as alike and
  // no check by signs is claimed for them.
  const struct {
    const char* catches;
    Coefficients f;
    const char* zeros;
    const char* checks;
  } cases[] = {
      {"the only zero numbered, or its multiplicity's kind lost, or the saddle called an "
       "extreme point",
       {1, -3, 3, -1},
       "N/N1 1 ×3",
       ""},
      {"a double zero not said to be the minimum it is",
       {2, -3, 0, 1},
       "N₁/N1 −2, N₂/N2 1 ×2 minimum T",
       ""},
      {"a falling cubic's double zero said to be its minimum",
       {-4, 0, 3, -1},
       "N₁/N1 −1, N₂/N2 2 ×2 maximum H",
       ""},
      {"a parabola's double zero not said to be its vertex",
       {1, -2, 1, 0},
       "N/N1 1 ×2 minimum T",
       ""},
      {"the rounded zeros' check left out, or said in words where they have six decimals",
       {0, -3, 0, 1},
       "N₁/N1 −√3, N₂/N2 0, N₃/N3 √3",
       "check every, decimals"},
      {"the only zero's check said of every zero",
       {-1, 1999999, 1, 1999999},
       "N/N1 ≈ 0.000001",
       "check the only, decimals"},
      {"the only rounded zero beside an exact one said to be the only zero",
       {1, -4, 3, 0},
       "N₁/N1 1/3, N₂/N2 1",
       "check every, decimals"},
      {"the check of the six decimals said where a zero is written with a power of ten",
       {1e-20, -1, 1, 0},
       "N₁/N1 ≈ 1.0·10⁻²⁰, N₂/N2 ≈ 1.000000",
       "check every, in words"},
      {"zeros alike not named, or different signs claimed for two zeros in one cell",
       {1, -2, 0.9999999999999998, 0},
       "N₁/N1 ≈ 1.000000, N₂/N2 ≈ 1.000000",
       "alike N₁ N₂"},
      {"zeros said to look alike that the text writes differently",
       {0, -3, 0, 1e300},
       "N₁/N1 ≈ −1.7·10⁻¹⁵⁰, N₂/N2 0, N₃/N3 ≈ 1.7·10⁻¹⁵⁰",
       "check every, in words"},
      {"exact zeros ±0.0000005 given a check",
       {-25, 0, 1e14, 0},
       "N₁/N1 −0.0000005, N₂/N2 0.0000005",
       ""},
      {"a zero whose cell ends at another zero said to be checked, or to be that zero",
       {1.5e-19, -3e-13, -0.0000005, 1},
       "N₁/N1 ≈ −0.000001, N₂/N2 0.0000005, N₃/N3 ≈ 0.000001",
       "check N₁, decimals; edge N₃ at N₂ 0.0000005, N₃ ≈ 0.000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const AxesSolution s = axes(c.f);
    std::string zeros;
    for (const ListedZero& z : s.zeros) {
      if (!zeros.empty()) zeros += ", ";
      // Each zero has two names: the one shown, which has no number where the zero is the only
      // one, and the data name, which is numbered even then: "N/N1".
      zeros += z.point.name + "/" + z.point.data_name + " " + read(z.point.x);
      if (z.multiplicity != Multiplicity::Simple) {
        zeros += z.multiplicity == Multiplicity::Double ? " ×2" : " ×3";
      }
      // A double zero touches the axis and is an extreme point. −x³ + 3x² − 4 = −(x + 1)(x − 2)²
      // stays below 0 around 2, so 2 is a maximum. A triple zero crosses the axis and has no
      // extreme.
      if (z.extreme != ListedZero::Extreme::None) {
        zeros += (z.extreme == ListedZero::Extreme::Minimum ? " minimum " : " maximum ") +
                 z.extreme_name;
      }
    }
    EXPECT_EQ(zeros, c.zeros);
    std::string checks;
    for (const AlikeZeros& alike : s.alike) {
      checks += "alike";
      for (const std::string& name : alike.names) checks += " " + name;
    }
    if (s.check) {
      // TheOnly and Every need no names; Named lists the zeros the check holds for, where others
      // are left out of it.
      switch (s.check->where) {
        case DigitCheck::Where::TheOnly:
          checks += "check the only";
          break;
        case DigitCheck::Where::Every:
          checks += "check every";
          break;
        case DigitCheck::Where::Named:
          checks += "check";
          for (const std::string& name : s.check->names) checks += " " + name;
          break;
      }
      // The check speaks of six decimals only where the rounded zeros are written so; with a power
      // of ten among them, as 1.0·10⁻²⁰, it is put in words.
      checks += s.check->decimals ? ", decimals" : ", in words";
    }
    // The last case is (x − 0.0000005)(x² − 3·10⁻¹³). Its largest zero, about 0.00000055, rounds
    // to 0.000001, and the numbers that round so begin at 0.0000005, which is N₂ itself. f is 0 at
    // that end, so a change of sign cannot be shown there, and N₃ is reported as an edge instead.
    for (const EdgeZero& edge : s.edges) {
      checks += "; edge " + edge.name + " at " + edge.at + " " + read(edge.edge) + ", " +
                edge.name + " \u2248 " + edge.shown.text();
    }
    EXPECT_EQ(checks, c.checks);
  }
}

// 3x + 2 would normally have a zero and a linear working. Without the exact work both must be
// absent, while the intercept is still filled in, so a reader of the record can rely on the
// intercept but not on the zeros.
TEST(AxesSolution, GivesSyAloneWhereTheExactWorkIsCut) {
  const Analysis analysis = analyse({2, 3, 0, 0});
  AxesSolution cut = axes_of(examine_without_exact_work(analysis));
  EXPECT_EQ(cut.intercept.data_name, "Sy");
  EXPECT_EQ(cut.intercept.x.data, "0.000000");
  EXPECT_TRUE(cut.zeros.empty());
  EXPECT_FALSE(cut.linear.has_value());
  // The same step with its exact work done, for contrast: the y value reads exactly. The
  // intercept's shown name is "S_y", while its data name above is "Sy".
  const AxesSolution examined = axes({-1.5, 2, 0, 0});
  EXPECT_EQ(read(examined.intercept.y), "−1.5");
  EXPECT_EQ(examined.intercept.name, "S_y");
}

}  // namespace
}  // namespace kurve

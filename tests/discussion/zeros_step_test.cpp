// The step "Schnittpunkte mit den Achsen" as a model solution: the method named in
// data-method, the working a textbook writes for it, and the zeros in exact form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "discussion/discussion.hpp"
#include "solution/solve.hpp"
#include "support/random_runs.hpp"
#include "support/xml_reader.hpp"

namespace kurve {
namespace {

using test_support::elements_named;
using test_support::XmlElement;
using test_support::XmlReader;

std::string html_of(Coefficients f) {
  // Kept in a variable because examine and solve must both work on the same analysis of f.
  const Analysis analysis = analyse(f);
  return discussion_html(solve(analysis, examine(analysis)));
}

// Gives the first section marked "achsen", or nullptr if there is none. The result is one of the
// pointers elements_named hands out for root, so callers keep the parsed root alive while they use
// it.
const XmlElement* axes_step_of(const XmlElement& root) {
  for (const XmlElement* e : elements_named(root, "section")) {
    if (e->attribute("data-step") == "achsen") return e;
  }
  return nullptr;
}

// Reads the method from the parsed page. A page that does not parse or has no such step gives a
// text in parentheses, which equals no method name: a comparison with the expected name then fails
// and prints the reason, and no null pointer is followed.
std::string method_of(Coefficients f) {
  const std::optional<XmlElement> root = XmlReader::parse(html_of(f));
  if (!root) return "(not well-formed)";
  const XmlElement* step = axes_step_of(*root);
  return step == nullptr ? "(no step)" : step->attribute("data-method");
}

// Replaces in place from left to right. The text in from must not be empty, or the search would
// match at each position and not come to an end.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the text just put in, so a replacement may contain what it replaces:
  // "<mo>" becomes "<mo> " once and is not found again.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The step's text as a student reads it: tags dropped, in the order written, MathML's roots
// and operators as in plain text (2 ± 2√3; fractions are not set apart).
std::string axes_text(Coefficients f) {
  // These replacements have to come before the tags are dropped, since the tags are all that marks
  // a root or an operator in the markup.
  std::string html = html_of(f);
  // The opening tag itself turns into the root sign; the closing one has no counterpart in plain
  // text and is dropped with the other tags below.
  replace_all(html, "<msqrt>", "\u221a");
  // The operator's tags stay for now and only gain a space on their inner side. Once they are
  // dropped, x<mo>=</mo>2 reads "x = 2".
  replace_all(html, "<mo>", "<mo> ");
  replace_all(html, "</mo>", " </mo>");
  // This position lies inside the section's opening tag. The loop starts with in_tag false, so
  // what follows in that tag, up to and including its '>', becomes the beginning of the text and
  // is searched along with the rest.
  const std::size_t from = html.find("data-step=\"achsen\"");
  // Ends at the first closing section tag after the marker. If the page has no such step, both
  // positions are npos, the loop does not run and the text is empty, so each piece a row requires
  // is reported as missing.
  const std::size_t to = html.find("</section>", from);
  std::string text;
  bool in_tag = false;
  for (std::size_t i = from; i < to; ++i) {
    // The order of these three lines keeps both brackets out: '<' switches copying off before it
    // could be copied, '>' switches it on again only after it has been passed over.
    if (html[i] == '<') in_tag = true;
    if (!in_tag) text += html[i];
    if (html[i] == '>') in_tag = false;
  }
  // Decoded only now that the tags are gone. Earlier, the sign in "−4 < 0" would have looked like
  // the start of a tag, and the text up to the next '>' would have been lost.
  replace_all(text, "&lt;", "<");
  replace_all(text, "&gt;", ">");
  // A minus that leads a form: "( − √3" is "(−√3".
  replace_all(text, "( \u2212 ", "(\u2212");
  // The same for a minus right after an equals sign: "= − √3" becomes "= −√3", while a minus
  // between two terms, as in "2 − √3", keeps its spaces.
  replace_all(text, "= \u2212 ", "= \u2212");
  // A single pass, which halves a run of spaces: two become one, but three become two. The
  // expected pieces in the tables are written with single spaces and depend on this.
  replace_all(text, "  ", " ");
  return text;
}

// Where several methods could solve an equation, the row fixes which one is to be named: x² − 2x
// has p and q too, but with the constant 0 it must be factored, and x³ = 8 has the whole zero 2,
// but is to be solved by the root.
TEST(AxesStep, NamesTheMethodThatSolvesTheEquation) {
  const struct {
    // The mistake the row would uncover, not the expected result. It is printed with a failure
    // through SCOPED_TRACE.
    const char* catches;
    Coefficients f;
    const char* method;
  } cases[] = {
      {"a constant not named", {3, 0, 0, 0}, "konstant"},
      {"f = 0 taken for no function at all", {0, 0, 0, 0}, "konstant"},
      {"a line taken for a constant", {1, 2, 0, 0}, "linear"},
      {"a parabola not solved by p-q", {1, -4, 1, 0}, "pq"},
      {"x (x² − 3) solved without factoring", {0, -3, 0, 1}, "ausklammern"},
      {"x² (x − 3) solved without factoring", {0, 0, -3, 1}, "ausklammern"},
      {"x³ = 8 not solved by the root", {-8, 0, 0, 1}, "wurzel"},
      {"x³ − 2x² − 5x + 6 said to need an approximation", {6, -5, -2, 1}, "polynomdivision"},
      {"(x − 1)²(x + 2) not divided", {2, -3, 0, 1}, "polynomdivision"},
      {"the zero 1/2 of 2x³ + x² + x − 1 not found", {-1, 1, 1, 2}, "polynomdivision"},
      {"x³ − 2x² − x + 1 said to have a rational zero", {1, -1, -2, 1}, "naeherung"},
      {"x² − 2x solved by p-q with q = 0", {0, -2, 1, 0}, "ausklammern"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(method_of(c.f), c.method);
  }
}

// A cubic with a rational zero is never left to an approximation: every product
// (q x − p)(a x² + b x + c) of small whole numbers is divided (or factored, or a pure cube).
TEST(AxesStep, DividesEveryCubicWithARationalZero) {
  // Counts the cubics that really went through the division, for the check after the loops.
  int divided = 0;
  // Under an emulator or the sanitizers every fourth product (tests/support/random_runs.hpp).
  int skipped = 0;
  // Starting at 1 loses nothing: the zero is p/q, p carries its sign, and the sign of the leading
  // coefficient comes from a.
  for (int q = 1; q <= 3; ++q) {
    for (int p = -4; p <= 4; ++p) {
      // Takes just −2 and 2. As a is not 0 and q is at least 1, the leading coefficient q·a is not
      // 0 and f is a true cubic.
      for (int a = -2; a <= 2; a += 4) {
        for (int b = -3; b <= 3; ++b) {
          for (int c = -3; c <= 3; ++c) {
            // With a divisor of 1 nothing is passed over. With 4, the count reaches 1, 2 and 3 and
            // skips, and the fourth product runs and sets it back to 0.
            if (++skipped < test_support::kRandomRunDivisor) continue;
            skipped = 0;
            // (q x − p)(a x² + b x + c)
            const Coefficients f{-1.0 * p * c, 1.0 * q * c - p * b, 1.0 * q * b - p * a,
                                 1.0 * q * a};
            // For q = 2, p = 1, a = 2, b = 3, c = 1, f is {−1, −1, 4, 4}, that is 4x³ + 4x² − x −
            // 1 = (2x − 1)(2x² + 3x + 1), with the zero 1/2.
            const std::string method = method_of(f);
            // Names the factors instead of the multiplied coefficients, so the rational zero p/q
            // can be read off a failure directly.
            SCOPED_TRACE(std::to_string(q) + "x - " + std::to_string(p) + " times " +
                         std::to_string(a) + "x^2 + " + std::to_string(b) + "x + " +
                         std::to_string(c));
            // Only the approximation is ruled out here. With p = 0 or c = 0 the constant term is 0
            // and x can be factored out, so a division cannot be demanded of each product.
            EXPECT_NE(method, "naeherung");
            if (method == "polynomdivision") ++divided;
          }
        }
      }
    }
  }
  // Keeps the test from passing without having tried the division: the loops make 3·9·2·7·7 = 2646
  // products. The bound shrinks with the share of them that runs.
  EXPECT_GT(divided, 100 / test_support::kRandomRunDivisor);
}

// What a teacher looks for in the working, and what must never stand there.
TEST(AxesStep, WritesTheWorkingATextbookWrites) {
  const struct {
    const char* catches;
    Coefficients f;
    // Each piece is searched on its own, so their order in the text is not checked. They are
    // spelled as axes_text gives them. Where f is first multiplied, the pieces speak of g: {3,
    // −2.5, −1, 0.5} times 2 is {6, −5, −2, 1}, so g(1) = 1 − 2 − 5 + 6 = 0.
    std::vector<std::string> present;
  } cases[] = {
      {"the linear equation solved in one jump", {1, 2, 0, 0}, {"2x + 1 = 0 ⇔ 2x = −1 ⇔ x = −0.5"}},
      {"p-q without its numbers",
       {1, -4, 1, 0},
       {"p = −4 und q = 1", "x₁,₂ = −p/2 ± √((p/2)² − q) = 2 ± √((−2)² − 1) = 2 ± √3.\n"}},
      {"a double solution said to be none",
       {1, -2, 1, 0},
       {"x₁,₂ = −p/2 ± √((p/2)² − q) = 1 ± √((−1)² − 1) = 1 ± √0 = 1, eine doppelte Lösung."}},
      {"√12 not simplified", {-8, -4, 1, 0}, {"= 2 ± √12 = 2 ± 2√3"}},
      {"x² = c solved by p-q", {-4, 0, 1, 0}, {"x² − 4 = 0 ⇔ x² = 4 ⇔ x = ±2."}},
      {"a root of a negative number written", {1, 0, 1, 0}, {"x² = −1 hat keine reelle Lösung"}},
      {"a negative radicand with its root",
       {5, 2, 1, 0},
       {"(p/2)² − q = 1² − 5 = −4 < 0: keine reelle Lösung"}},
      {"the leading coefficient not divided by",
       {4.5, -6, 1.5, 0},
       {"geteilt durch 1.5", "x² − 4x + 3 = 0 mit p = −4 und q = 3"}},
      {"the zero not worked out",
       {6, -5, -2, 1},
       {"Da der Leitkoeffizient 1 ist, ist jede rationale Nullstelle ganzzahlig",
        "ganzzahlig und ein Teiler des Absolutglieds 6.", "f(1) = 1³ − 2·1² − 5·1 + 6 = 0",
        "(x − 1) teilen", "(Polynomdivision)", "x² − x − 6 = 0 mit p = −1 und q = −6",
        "also x₁ = −2 und x₃ = 3"}},
      {"the candidates tried before the zero left out",
       {6, -11, -3, 2},
       {"Teiler des Leitkoeffizienten 2 im Nenner, positiv oder negativ; zuerst die ganzen Zahlen.",
        "f(1) = −6 ≠ 0, f(−1) = 12 ≠ 0, f(2) = −12 ≠ 0, f(−2) = 2·(−2)³",
        "f(−2) = 2·(−2)³ − 3·(−2)² − 11·(−2) + 6 = 0", "(x + 2)·(2x² − 7x + 3) = 0",
        "geteilt durch 2"}},
      {"decimals not made whole before trying",
       {3, -2.5, -1, 0.5},
       {"= 0 | · 2 ⇔ x³ − 2x² − 5x + 6 = 0", "g(1) = 1³ − 2·1² − 5·1 + 6 = 0"}},
      {"the candidates' values taken of f, not of the whole equation",
       {3, -5.5, -1.5, 1},
       {"= 0 | · 2 ⇔ 2x³ − 3x² − 11x + 6 = 0", "g(1) = −6 ≠ 0, g(−1) = 12 ≠ 0, g(2) = −12 ≠ 0"}},
      {"a common factor not divided out", {12, -10, -4, 2}, {"= 0 | : 2 ⇔ x³ − 2x² − 5x + 6 = 0"}},
      {"the equation times 2 not written out before it is divided by 3",
       {9, -7.5, -3, 1.5},
       {"1.5x³ − 3x² − 7.5x + 9 = 0 | · 2 ⇔ 3x³ − 6x² − 15x + 18 = 0 | : 3 ⇔ x³ − 2x² − 5x + 6 = "
        "0."}},
      {"no sign changes where no candidate is a zero",
       {1, -1, -2, 1},
       {"f(1) = −1 ≠ 0, f(−1) = −1 ≠ 0", "keine rationale Nullstelle", "näherungsweise bestimmt",
        "f(−1) = −1 < 0 und f(0) = 1 > 0: eine Nullstelle zwischen −1 und 0",
        "f(2) = −1 < 0 und f(3) = 7 > 0", "Intervallhalbierung (Bisektion)"}},
      {"a pure cube's root not worked out", {-8, 0, 0, 1}, {"x³ = 8 ⇔ x = ∛8 = 2."}},
      {"a negative cube's root taken of a negative number",
       {8, 0, 0, 1},
       {"x³ = −8 ⇔ x = −∛8 = −2."}},
      {"a fraction candidate put in without its parentheses",
       {-1, 1, 1, 2},
       {"f(0.5) = 2·(0.5)³ + (0.5)² + 0.5 − 1 = 0", "(x − 0.5)·(2x² + 2x + 2) = 0"}},
      {"x² (x − 3): the rest not solved",
       {0, 0, -3, 1},
       {"x²·(x − 3) = 0 ⇔ x = 0 (doppelt) oder x − 3 = 0 ⇔ x = 3."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::string text = axes_text(c.f);
    for (const std::string& piece : c.present) {
      // The whole text is printed with the missing piece, so the wording that stands there instead
      // can be seen at once.
      EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
    // Never the old sentences, nor a root of a negative number.
    for (const char* never :
         {"Diskriminante", "Nullstellen sind dann Brüche", "Formel der Schule", "√(−"}) {
      // "√(−" finds a root whose radicand begins with a minus, but not √((−2)² − 1), where a
      // second bracket follows. The list fits this table only: a row of the next test rightly
      // demands ±√(−q), where q itself is negative.
      EXPECT_EQ(text.find(never), std::string::npos) << never << "\n" << text;
    }
  }
}

// What a teacher marked in this step: each row a mistake once written, what must stand in
// its place, and what must never stand there again.
TEST(AxesStep, WritesNoneOfTheMarkedMistakes) {
  const struct {
    const char* catches;
    // Many of these numbers sit on an edge of rounding to six decimals. With 0.9999999999999998
    // before x², the zeros are about 1 ± 0.000000015: both show as 1.000000, and f has the same
    // sign at 0.9999995 and 1.0000005. In the row starting with 1.5e-19, f = (x − 0.0000005)(x² −
    // 3·10⁻¹³), so N₃ ≈ 0.00000055 is shown as 0.000001, and the lower edge of its cell is exactly
    // N₂.
    Coefficients f;
    std::vector<std::string> present;
    // Forbidden for this row alone: "p-q-Formel" must not stand beside x² − 2x, yet another row
    // requires it. An empty list means the row only checks what is present.
    std::vector<std::string> absent;
  } cases[] = {
      {"the rounding note in the old, unclear words",
       {0, -3, 0, 1},
       {"Kontrolle: f(x − 0.0000005) und f(x + 0.0000005) haben an jeder gerundeten Nullstelle "
        "verschiedene Vorzeichen, also sind alle gezeigten Stellen richtig."},
       {"halbes Millionstel", "mit Brüchen exakt nachgerechnet"}},
      {"a rounding note where the only zero, 0.0000005, is written exactly",
       {-1, 2000000, 0, 0},
       {"x = 0.0000005."},
       {"Kontrolle", "gerundet"}},
      {"a rounding note where the only zero, −10⁻⁹, is written exactly",
       {1e-9, 1, 0, 0},
       {"N(−10⁻⁹ | 0)"},
       {"Kontrolle"}},
      {"different signs claimed where f is 0 at the cell's end (zeros ±0.0000005, written exactly)",
       {-25, 0, 1e14, 0},
       {"N₁(−0.0000005 | 0)", "N₂(0.0000005 | 0)"},
       {"verschiedene Vorzeichen", "\u2248 \u22120.000001"}},
      {"different signs claimed for two zeros in one cell, where f has one sign at both ends",
       {1, -2, 0.9999999999999998, 0},
       {},
       {"verschiedene Vorzeichen"}},
      {"Cardano named instead of saying the zeros are approximated",
       {1, -1, -2, 1},
       {"Keiner dieser Kandidaten ist eine Nullstelle: f hat keine rationale Nullstelle. Die "
        "Nullstellen werden daher näherungsweise bestimmt."},
       {"Cardano", "Schulstoff"}},
      {"a double colon after the double zero",
       {1, -2, 1, 0},
       {"doppelte Nullstelle, d.\u00a0h. der Graph berührt die x-Achse (Berührpunkt)"},
       {"Nullstelle: der Graph"}},
      {"a double colon after the triple zero",
       {1, -3, 3, -1},
       {"dreifache Nullstelle, d.\u00a0h. der Graph schneidet"},
       {"Nullstelle: der Graph"}},
      {"the zero found by trying called x₁ and listed as N₂, or the quotient's zeros named "
       "otherwise than the list names them",
       {6, -5, -2, 1},
       {"Also ist x₂ = 1 eine Nullstelle", "⇔ x₂ = 1 oder x² − x − 6 = 0",
        "x₁,₃ = −p/2 ± √((p/2)² − q) = 0.5 ± √((−0.5)² + 6)", "also x₁ = −2 und x₃ = 3.",
        "N₁(−2 | 0)", "N₂(1 | 0)", "N₃(3 | 0)"},
       {"x₁ = 1", "x₂ = −2", "x₂,₃"}},
      {"the zero found that counts twice called x₁ and listed as N₂",
       {2, -3, 0, 1},
       {"Also ist x₂ = 1 eine Nullstelle", "also x₁ = −2 und x₂ = 1.", "N₂(1 | 0)"},
       {"x₁ = 1", "x₃"}},
      {"the largest zero, found by trying, called x₁ and listed as N₃",
       {4, -2, -2, 1},
       {"Also ist x₃ = 2 eine Nullstelle", "⇔ x₃ = 2 oder x² − 2 = 0", "N₃(2 | 0)"},
       {"x₁ = 2"}},
      {"0 factored out called x₁ and listed as N₂",
       {0, -3, 0, 1},
       {"x·(x² − 3) = 0 ⇔ x₂ = 0 oder x² − 3 = 0", "N₂(0 | 0)"},
       {"x₁ = 0"}},
      {"the rational-zero rule's ±p/q beside the p-q formula's p and q",
       {6, -11, -3, 2},
       {"mit einem Teiler des Absolutglieds 6 im Zähler und einem Teiler des Leitkoeffizienten 2 "
        "im Nenner"},
       {"p/q", "p ein Teiler", "q einer"}},
      {"a double zero that is the Tiefpunkt said only on the graph",
       {2, -3, 0, 1},
       {"N₂(1 | 0): doppelte Nullstelle, d.\u00a0h. der Graph berührt die x-Achse (Berührpunkt), "
        "zugleich der Tiefpunkt T (siehe Extrempunkte)"},
       {"N₁(−2 | 0): einfache Nullstelle, zugleich"}},
      {"a falling cubic's double zero, the Hochpunkt, said only on the graph",
       {-4, 0, 3, -1},
       {"(Berührpunkt), zugleich der Hochpunkt H (siehe Extrempunkte)"},
       {"Tiefpunkt"}},
      {"the triple zero, a saddle, said to be an extreme point",
       {1, -3, 3, -1},
       {"(Sattelpunkt)"},
       {"zugleich"}},
      {"after x factored out, the quotient's zeros named x₁ and x₂ again",
       {0, 9, -6, 1},
       {"x₁ = 0 oder x² − 6x + 9 = 0", "x₂,₃ = −p/2 ± √((p/2)² − q) = 3 ± √((−3)² − 9)"},
       {"x₁,₂"}},
      {"\"= ≈\" before rounded p and q, and a normal form with rounded coefficients after \"=\"",
       {0, 1, -1, 0.333333},
       {"x² + px + q = 0 mit p ≈ −3.000003 und q ≈ 3.000003 (p-q-Formel)"},
       {"= ≈", "x² − 3.000003x"}},
      {"\"= ≈\" where the leading coefficient is 0.9999999999999998",
       {1, -2, 0.9999999999999998, 0},
       {"mit p ≈ −2.000000 und q ≈ 1.000000"},
       {"= ≈", "2.000000x + 1.000000 = 0"}},
      {"a quadratic without constant term solved by p-q with q = 0",
       {0, -2, 1, 0},
       {"x² − 2x = 0 ⇔ x·(x − 2) = 0 ⇔ x = 0 oder x = 2."},
       {"p-q-Formel", "q = 0"}},
      {"a leading coefficient not divided after factoring x out",
       {0, -4, 2, 0},
       {"x·(2x − 4) = 0 ⇔ x = 0 oder 2x − 4 = 0 ⇔ 2x = 4 ⇔ x = 2."},
       {"p-q-Formel"}},
      {"zeros said to differ only after six decimals that the text shows differently",
       {0, -3, 0, 1e300},
       {"N₁(≈ −1.7·10⁻¹⁵⁰ | 0)", "N₂(0 | 0)"},
       {"unterscheiden sich"}},
      {"the six decimals' check said where a zero in power form comes before a six-decimal one",
       {1e-20, -1, 1, 0},
       {"N₁(≈ 1.0·10⁻²⁰ | 0)", "N₂(≈ 1.000000 | 0)",
        "Kontrolle: eine halbe Einheit der letzten gezeigten Ziffer links und rechts davon hat f "
        "an jeder gerundeten Nullstelle verschiedene Vorzeichen"},
       {"0.0000005"}},
      {"the whole equation's numbers of more than 17 digits rounded after \"=\" and put in "
       "rounded, after an operator, and written as fractions over 1 in the division",
       {1.2345678901234568e16, -1.2345678901234568e16, -0.0625, 0.0625},
       {"| · 16 ⇔ x³ − x² − 1.97530862419753088·10¹⁷·x + 1.97530862419753088·10¹⁷ = 0.",
        "g(1) = 1³ − 1² − 1.97530862419753088·10¹⁷·1 + 1.97530862419753088·10¹⁷ = 0.",
        "−1.97530862419753088·10¹⁷·x"},
       {"− ≈", "+ ≈", "/1·x", "1.97531·10¹⁷·x", "Absolutglieds ≈"}},
      {"a rounded zero said to be exactly the other zero that lies on its cell's edge",
       {1.5e-19, -3e-13, -0.0000005, 1},
       {"haben an N₁ verschiedene Vorzeichen",
        "N₃: Am Rand ihres Rundungsbereichs liegt bei x = 0.0000005 die Nullstelle N₂, denn "
        "f(0.0000005) = 0; für N₃ ≈ 0.000001 entfällt daher die Kontrolle mit dem "
        "Vorzeichenwechsel."},
       {"genau x", "an jeder gerundeten Nullstelle"}},
      {"the check of the rounded zeros left out where an exact zero comes first",
       {-4, -2, 2, 1},
       {"N₁(−2 | 0)",
        "Kontrolle: f(x − 0.0000005) und f(x + 0.0000005) haben an jeder gerundeten Nullstelle "
        "verschiedene Vorzeichen"},
       {}},
      {"zeros whose written digits agree not named together",
       {1, -2, 0.9999999999999998, 0},
       {"N₁ und N₂ sind zwei verschiedene Nullstellen; ihre gezeigten Ziffern stimmen überein, "
        "sie unterscheiden sich erst nach der sechsten Nachkommastelle."},
       {}},
      {"not said why x = 1 counts twice when the quotient has it again",
       {2, -3, 0, 1},
       {"Der Quotient hat x = 1 noch einmal als Nullstelle: f(x) = (x + 2)·(x − 1)², also ist "
        "x = 1 eine doppelte Nullstelle."},
       {}},
      {"a double zero of the quotient not written as a square",
       {-4, 0, 3, -1},
       {"Also f(x) = −(x + 1)·(x − 2)²: x = 2 ist eine doppelte Nullstelle."},
       {}},
      {"a triple zero not written as a cube",
       {1, -3, 3, -1},
       {"f(x) = −(x − 1)³, also ist x = 1 eine dreifache Nullstelle."},
       {}},
      {"a negative leading coefficient not −1 without its sign or its brackets, as the "
       "denominators' candidates or before the factors",
       {-1, 0, 3, -2},
       {"einem Teiler des Leitkoeffizienten 2 im Nenner",
        "f(x) = (−2)·(x + 0.5)·(x − 1)², also ist x = 1 eine doppelte Nullstelle."},
       {"Leitkoeffizienten −2", "= −2·("}},
      {"the factored form written where every zero is simple",
       {6, -5, -2, 1},
       {},
       {"Quotient hat", "(x − 1)·(x + 2)·"}},
      {"\"x = ≈\": a relation sign doubled where a line's zero is too long to write exactly",
       {-1, 1999999, 0, 0},
       {"1999999x − 1 = 0 ⇔ 1999999x = 1 ⇔ x ≈ 0.000001."},
       {"= ≈"}},
      {"\"x = ≈\" where the line is the rest after x² is factored out",
       {0, 0, 1, 1999999},
       {"⇔ 1999999x = −1 ⇔ x ≈ −0.000001."},
       {"= ≈"}},
      {"\"x² = ≈\" and a root of rounded digits where x² = c is too long to write exactly",
       {0, -1, 0, 1999999},
       {"x² + px + q = 0 mit p = 0 und q ≈ −0.000001, also x² = −q ⇔ x = ±√(−q)."},
       {"= ≈", "√≈", "±≈"}},
      {"\"x² = ≈\" where a negative x² = c is too long to write exactly",
       {0, 1, 0, 1999999},
       {"also x² = −q < 0: keine reelle Lösung, ein Quadrat ist nie negativ."},
       {"= ≈"}},
      {"\"x³ = ≈\" and a cube root of rounded digits",
       {1, 0, 0, 1999999},
       {"1999999x³ + 1 = 0 ⇔ 1999999x³ = −1 ⇔ x ≈ −0.007937."},
       {"= ≈", "∛≈"}},
      {"a cube root of a power of ten without brackets, ∛8·10²⁷ for ∛(8·10²⁷)",
       {-8e27, 0, 0, 1},
       {"x³ = 8·10²⁷ ⇔ x = ∛(8·10²⁷) = 2·10⁹."},
       {}},
      {"(p/2)² of a power of ten without brackets, 5·10⁹² for (5·10⁹)²",
       {-1e19, 1e10, 1, 0},
       {"x₁,₂ = −p/2 ± √((p/2)² − q) = −5·10⁹ ± √((5·10⁹)² + 10¹⁹) = −5·10⁹ ± √(3.5·10¹⁹)."},
       {"10⁹²"}},
      {"a power of a power of ten put in without brackets, 10¹⁹³ for (10¹⁹)³",
       {-1e19, 1, -1e19, 1},
       {"f(10¹⁹) = (10¹⁹)³ − 10¹⁹·(10¹⁹)² + 10¹⁹ − 10¹⁹ = 0"},
       {"10¹⁹³", "10¹⁹²"}},
      {"the zero 0.5 written 1/2 in the Polynomdivision while the text says 0.5",
       {-1, 1, 1, 2},
       {"(x − 0.5) teilen", ":\u00a0(x\u00a0−\u00a00.5) =\u00a02x²", "(x − 0.5)·(2x² + 2x + 2)"},
       {"1/2"}},
      {"the division's numbers in full digits beside the text's powers of ten",
       {-1e19, 1, -1e19, 1},
       {"durch (x − 10¹⁹) teilen", ":\u00a0(x\u00a0−\u00a010¹⁹) =", "− 10¹⁹·x²"},
       {"10000000000000000000"}},
      {"a rational zero too long for a short form divided by as rounded digits",
       {1, 1999999, 1, 1999999},
       {":\u00a0(x\u00a0+\u00a01/1999999) =\u00a01999999x²\u00a0+\u00a01999999"},
       {"= ≈", "+ ≈", "·(≈"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // Built once for both lists, as each call solves the function and writes the page anew.
    const std::string text = axes_text(c.f);
    for (const std::string& piece : c.present) {
      EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
    for (const std::string& piece : c.absent) {
      EXPECT_EQ(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
  }
}

// No step of the p-q working is written twice in a row ("= −2 ± √10 = −2 ± √10"): over
// parabolas with whole, decimal and fraction numbers.
TEST(AxesStep, WritesNoStepOfTheFormulaTwice) {
  // Counts the parabolas whose text contains the formula, out of 4·13·13 = 676 tried.
  int solved = 0;
  for (const double a : {1.0, 2.0, 0.5, -3.0}) {
    for (int b = -6; b <= 6; ++b) {
      for (int c = -6; c <= 6; ++c) {
        const std::string text = axes_text({1.0 * c, 1.0 * b, a, 0});
        // Matches the end of "x₁,₂ = ", where the chain of steps begins. A parabola solved without
        // the formula has no such place and is passed over.
        const std::size_t from = text.find(",₂ = ");
        if (from == std::string::npos) continue;
        ++solved;
        // If no line break follows, the length becomes huge and substr stops at the end of the
        // text.
        std::string line = text.substr(from, text.find('\n', from) - from);
        // Cuts off closing words such as ", eine doppelte Lösung.". The comma at the very start is
        // followed by ₂ and not by a space, so it does not match. Without such words find gives
        // npos, and min keeps the full length.
        line.resize(std::min(line.size(), line.find(", ")));
        std::vector<std::string> steps;
        // Splits the chain at its equals signs. ",₂ = −p/2 ± √((p/2)² − q) = 2 ± √((−2)² − 1) = 2
        // ± √3." gives ",₂", the formula, the formula with its numbers, and "2 ± √3".
        for (std::size_t at = 0;;) {
          const std::size_t next = line.find(" = ", at);
          std::string step = line.substr(at, next - at);
          // The full stop ends the sentence, not the step. Left in place, it would make "2 ± √3"
          // and "2 ± √3." count as different and hide the repetition.
          if (!step.empty() && step.back() == '.') step.pop_back();
          steps.push_back(step);
          if (next == std::string::npos) break;
          // Moves past the three characters of " = ".
          at = next + 3;
        }
        // Compares neighbours only, so it starts with the second step; the same form may come back
        // later in the chain.
        for (std::size_t i = 1; i < steps.size(); ++i) {
          EXPECT_NE(steps[i], steps[i - 1]) << text;
        }
      }
    }
  }
  // Without a lower bound, a change in how the formula is written would let the loops skip all
  // parabolas and the test pass unnoticed.
  EXPECT_GT(solved, 100);
}

// The zeros in exact form: data-exact-x, and the text's exact point with its digits.
TEST(AxesStep, GivesTheZerosInExactForm) {
  // The attribute and the text spell the same zero differently: "1-sqrt(3)" in plain ASCII, "1 −
  // √3" in the text. Expected zeros rise from left to right, and a double zero is listed once: (x
  // − 1)²(x + 2) has "-2" and "1".
  const struct {
    const char* catches;
    Coefficients f;
    std::vector<std::string> exact;  // data-exact-x of each zero, "" where none
    std::string text;                // a piece of the list's text
  } cases[] = {
      {"the quotient's zeros left as digits",
       {2, 0, -3, 1},
       {"1-sqrt(3)", "1", "1+sqrt(3)"},
       "N₁(1 − √3 | 0) ≈ (−0.732051 | 0)"},
      {"a surd of x³ − 2x² − 2x + 4 = (x − 2)(x² − 2) left as digits",
       {4, -2, -2, 1},
       {"-sqrt(2)", "sqrt(2)", "2"},
       "N₃(2 | 0)"},
      {"the only zero numbered", {2, -3, 0, 1}, {"-2", "1"}, "N₁(−2 | 0)"},
      {"a fraction zero of a division rounded", {-1, 1, 1, 2}, {"1/2"}, "N(0.5 | 0)"},
      {"zeros without a form given one", {1, -1, -2, 1}, {"", "", ""}, "N₁(≈ −0.801938 | 0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::optional<XmlElement> root = XmlReader::parse(html_of(c.f));
    // ASSERT, because root is dereferenced next. A page that does not parse ends the whole test,
    // not just this row.
    ASSERT_TRUE(root.has_value());
    std::vector<std::string> exact;
    for (const XmlElement* e : elements_named(*root, "li")) {
      // An entry goes in even if its attribute is empty, so the number of zeros is compared as
      // well: three approximated zeros must give three empty strings, not an empty list.
      if (e->attribute("class") == "zero") exact.push_back(e->attribute("data-exact-x"));
    }
    EXPECT_EQ(exact, c.exact);
    const std::string text = axes_text(c.f);
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace kurve

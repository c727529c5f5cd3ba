// The step "Schnittpunkte mit den Achsen" as a model solution: the method named in
// data-method, the working a textbook writes for it, and the zeros in exact form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "discussion/discussion.hpp"
#include "support/random_runs.hpp"
#include "support/xml_reader.hpp"

namespace kurve {
namespace {

using test_support::elements_named;
using test_support::XmlElement;
using test_support::XmlReader;

std::string html_of(Coefficients f) {
  const Analysis analysis = analyse(f);
  return discussion_html(analysis, examine(analysis));
}

const XmlElement* axes_step_of(const XmlElement& root) {
  for (const XmlElement* e : elements_named(root, "section")) {
    if (e->attribute("data-step") == "achsen") return e;
  }
  return nullptr;
}

std::string method_of(Coefficients f) {
  const std::optional<XmlElement> root = XmlReader::parse(html_of(f));
  if (!root) return "(not well-formed)";
  const XmlElement* step = axes_step_of(*root);
  return step == nullptr ? "(no step)" : step->attribute("data-method");
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The step's text as a student reads it: tags dropped, in the order written, MathML's roots
// and operators as in plain text (2 ± 2√3; fractions are not set apart).
std::string axes_text(Coefficients f) {
  std::string html = html_of(f);
  replace_all(html, "<msqrt>", "\u221a");
  replace_all(html, "<mo>", "<mo> ");
  replace_all(html, "</mo>", " </mo>");
  const std::size_t from = html.find("data-step=\"achsen\"");
  const std::size_t to = html.find("</section>", from);
  std::string text;
  bool in_tag = false;
  for (std::size_t i = from; i < to; ++i) {
    if (html[i] == '<') in_tag = true;
    if (!in_tag) text += html[i];
    if (html[i] == '>') in_tag = false;
  }
  replace_all(text, "&lt;", "<");
  replace_all(text, "&gt;", ">");
  // A minus that leads a form: "( − √3" is "(−√3".
  replace_all(text, "( \u2212 ", "(\u2212");
  replace_all(text, "= \u2212 ", "= \u2212");
  replace_all(text, "  ", " ");
  return text;
}

TEST(AxesStep, NamesTheMethodThatSolvesTheEquation) {
  const struct {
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(method_of(c.f), c.method);
  }
}

// A cubic with a rational zero is never left to an approximation: every product
// (q x − p)(a x² + b x + c) of small whole numbers is divided (or factored, or a pure cube).
TEST(AxesStep, DividesEveryCubicWithARationalZero) {
  int divided = 0;
  // Under an emulator or the sanitizers every fourth product (tests/support/random_runs.hpp).
  int skipped = 0;
  for (int q = 1; q <= 3; ++q) {
    for (int p = -4; p <= 4; ++p) {
      for (int a = -2; a <= 2; a += 4) {
        for (int b = -3; b <= 3; ++b) {
          for (int c = -3; c <= 3; ++c) {
            if (++skipped < test_support::kRandomRunDivisor) continue;
            skipped = 0;
            // (q x − p)(a x² + b x + c)
            const Coefficients f{-1.0 * p * c, 1.0 * q * c - p * b, 1.0 * q * b - p * a,
                                 1.0 * q * a};
            const std::string method = method_of(f);
            SCOPED_TRACE(std::to_string(q) + "x - " + std::to_string(p) + " times " +
                         std::to_string(a) + "x^2 + " + std::to_string(b) + "x + " +
                         std::to_string(c));
            EXPECT_NE(method, "naeherung");
            if (method == "polynomdivision") ++divided;
          }
        }
      }
    }
  }
  EXPECT_GT(divided, 100 / test_support::kRandomRunDivisor);
}

// What a teacher looks for in the working, and what must never stand there.
TEST(AxesStep, WritesTheWorkingATextbookWrites) {
  const struct {
    const char* catches;
    Coefficients f;
    std::vector<std::string> present;
  } cases[] = {
      {"the linear equation solved in one jump", {1, 2, 0, 0}, {"2x + 1 = 0 ⇔ 2x = −1 ⇔ x = −0.5"}},
      {"p-q without its numbers",
       {1, -4, 1, 0},
       {"p = −4 und q = 1", "x₁,₂ = −(−4)/2 ± √((−4/2)² − 1) = 2 ± √3.\n"}},
      {"a double solution said to be none",
       {1, -2, 1, 0},
       {"x₁,₂ = −(−2)/2 ± √((−2/2)² − 1) = 1 ± √0 = 1, eine doppelte Lösung."}},
      {"√12 not simplified", {-8, -4, 1, 0}, {"= 2 ± √12 = 2 ± 2√3"}},
      {"x² = c solved by p-q", {-4, 0, 1, 0}, {"x² − 4 = 0 ⇔ x² = 4 ⇔ x = ±2."}},
      {"a root of a negative number written", {1, 0, 1, 0}, {"x² = −1 hat keine reelle Lösung"}},
      {"a negative radicand with its root",
       {5, 2, 1, 0},
       {"(p/2)² − q = (2/2)² − 5 = −4 < 0: keine reelle Lösung"}},
      {"the leading coefficient not divided by",
       {4.5, -6, 1.5, 0},
       {"geteilt durch 1.5", "x² − 4x + 3 = 0 mit p = −4 und q = 3"}},
      {"the zero not worked out",
       {6, -5, -2, 1},
       {"Da der Leitkoeffizient 1 ist, ist jede rationale Nullstelle ganzzahlig",
        "ganzzahlig und ein Teiler des Absolutglieds 6.", "f(1) = 1³ − 2·1² − 5·1 + 6 = 0",
        "(x − 1) teilen", "(Polynomdivision)", "x² − x − 6 = 0 mit p = −1 und q = −6",
        "also x₁ = −2 und x₂ = 3"}},
      {"the candidates tried before the zero left out",
       {6, -11, -3, 2},
       {"q einer des Leitkoeffizienten 2",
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
      {"no sign changes where no candidate is a zero",
       {1, -1, -2, 1},
       {"f(1) = −1 ≠ 0, f(−1) = −1 ≠ 0", "keine rationale Nullstelle", "kein Schulstoff",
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
      EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
    // Never the old sentences, nor a root of a negative number.
    for (const char* never :
         {"Diskriminante", "Nullstellen sind dann Brüche", "Formel der Schule", "√(−"}) {
      EXPECT_EQ(text.find(never), std::string::npos) << never << "\n" << text;
    }
  }
}

// The zeros in exact form: data-exact-x, and the text's exact point with its digits.
TEST(AxesStep, GivesTheZerosInExactForm) {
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
    ASSERT_TRUE(root.has_value());
    std::vector<std::string> exact;
    for (const XmlElement* e : elements_named(*root, "li")) {
      if (e->attribute("class") == "zero") exact.push_back(e->attribute("data-exact-x"));
    }
    EXPECT_EQ(exact, c.exact);
    const std::string text = axes_text(c.f);
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace kurve

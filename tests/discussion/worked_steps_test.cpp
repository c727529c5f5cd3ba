// The working of the stationary points, the sign chart of f′, W and the Wendetangente as a
// reader sees them: the steps' text with MathML read back in one line, fractions as (a/b)
// and roots as √(v), for school functions whose solution sheet a teacher writes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "discussion/discussion.hpp"
#include "solution/solve.hpp"

namespace kurve {
namespace {

// The text of the markup from `at` to the end of the element that starts there, MathML read
// as a line of text; at ends after it. Markup as the program writes it: no comments, no raw "<".
std::string render(std::string_view html, std::size_t& at);

// Reads one unit of text at `at` and moves `at` past it. Callers must pass `at` inside html, since
// the fallback indexes html[at] directly.
std::string entity(std::string_view html, std::size_t& at) {
  // These four names are the ones turned back into characters. Another entity, such as a named
  // minus, would stay in the result letter by letter, and the expected texts would have to spell
  // it that way.
  for (const auto& [name, character] : {std::pair<std::string_view, std::string_view>{"&lt;", "<"},
                                        {"&gt;", ">"},
                                        {"&amp;", "&"},
                                        {"&quot;", "\""}}) {
    // substr shortens itself near the end of html, so a cut-off name there just compares unequal
    // and nothing is read past the end.
    if (html.substr(at, name.size()) == name) {
      at += name.size();
      return std::string(character);
    }
  }
  // One byte, not one character: a minus, an arrow or a superscript is several bytes in UTF-8 and
  // comes through over several calls. The caller appends them in order, so the character is whole
  // again in the text.
  return std::string(1, html[at++]);
}

// Recursive descent over well-nested markup: `at` must stand on the "<" of an opening tag. Each
// call consumes one element through its closing tag, so the caller goes on directly behind it. An
// empty string is no valid input, because the substr for the name would start past its end and
// throw.
std::string render(std::string_view html, std::size_t& at) {
  // The "/" in the set lets the name of a self-closing tag end before its slash, and the space
  // ends it before the attributes.
  const std::size_t name_end = html.find_first_of(" >/", at + 1);
  const std::string name(html.substr(at + 1, name_end - at - 1));
  // The first ">" ends the tag, so an attribute value may hold that character only as an entity.
  const std::size_t tag_end = html.find('>', at);
  at = tag_end + 1;
  // A self-closing element has no closing tag to wait for. Without this return the loop would take
  // the parent's content as its own and stop at the parent's closing tag.
  if (html[tag_end - 1] == '/') return "";
  // The rendered children are kept apart as well as in the text: a fraction needs to know where
  // its numerator ends, while other elements need just the running text in document order.
  std::vector<std::string> children;
  std::string text;
  while (at < html.size()) {
    // The closing tag's name is not compared, so it ends the innermost open element whatever it is
    // called. An element written without a closing tag and without "/>" would therefore shift the
    // nesting of all that follows.
    if (html.compare(at, 2, "</") == 0) {
      at = html.find('>', at) + 1;
      break;
    }
    if (html[at] == '<') {
      // The call leaves `at` behind the child's closing tag, so the loop never sees the inside of
      // a child itself.
      children.push_back(render(html, at));
      text += children.back();
    } else {
      text += entity(html, at);
    }
  }
  // A numerator or denominator of several terms in brackets: ((2+√(7))/3), (2/3).
  const auto part = [](const std::string& t) {
    // Digits alone stay bare, so 2 over 3 gives (2/3). One other character is enough for brackets:
    // 2−√(7) over 3 gives ((2−√(7))/3), and a decimal such as 2.5 is bracketed for its dot.
    return t.find_first_not_of("0123456789") == std::string::npos ? t : "(" + t + ")";
  };
  // The fraction's own outer brackets are always added. Where the markup already brackets a number
  // put in for x, the expected text thus shows two pairs, as in 6·(((2−√(7))/3)). An mfrac without
  // exactly two child elements falls through to its plain text.
  if (name == "mfrac" && children.size() == 2) {
    return "(" + part(children[0]) + "/" + part(children[1]) + ")";
  }
  // Brackets are always written here, so an expected text such as √6.25 means a root sign that is
  // a character of the text and not an msqrt element.
  if (name == "msqrt") return "\u221a(" + text + ")";
  return text;
}

// Runs the whole chain from coefficients to HTML. The coefficients come constant term first: {0,
// -3, 0, 1} is x³ − 3x, and {4, 0, -1, 0} is 4 − x².
std::string discussion_of(Coefficients f) {
  const Analysis analysis = analyse(f);
  return discussion_html(solve(analysis, examine(analysis)));
}

// The markup of the step's section.
std::string step_markup(const std::string& html, std::string_view step) {
  // The closing quote belongs to the search, so a step is found by its full name and not by the
  // beginning of a longer one.
  const std::size_t start = html.find("data-step=\"" + std::string(step) + "\"");
  if (start == std::string::npos) return "";
  // The attribute stands inside the section's opening tag, so the nearest "<section" before it is
  // that tag. Starting there gives render the "<" it needs at position 0.
  const std::size_t open = html.rfind("<section", start);
  // The 10 is the length of "</section>". The cut is made at the first closing tag after the
  // attribute, which is the right one as long as a step holds no section of its own.
  return html.substr(open, html.find("</section>", start) + 10 - open);
}

// Each element named tag inside markup, rendered.
std::vector<std::string> rendered(const std::string& markup, std::string_view tag) {
  // An element inside another of the same tag is not listed again: render moves `at` behind the
  // outer one, and the search goes on from there.
  std::vector<std::string> found;
  const std::string opening = "<" + std::string(tag);
  for (std::size_t at = markup.find(opening); at != std::string::npos;
       at = markup.find(opening, at)) {
    // "<th" also begins "<thead>". Only a ">" or a space after the tag makes it the element asked
    // for; otherwise `at` moves on by one, since the next search would find the same place again.
    const char next = markup[at + opening.size()];
    if (next != '>' && next != ' ') {
      ++at;
      continue;
    }
    found.push_back(render(markup, at));
  }
  return found;
}

std::string joined(const std::vector<std::string>& texts) {
  std::string line;
  // The separator depends on the line having text already, so empty texts at the front leave no
  // trace, while an empty one later shows as " | " with nothing after it.
  for (const std::string& t : texts) line += (line.empty() ? "" : " | ") + t;
  return line;
}

// The rows of the step Monotonie's sign chart, cells joined by " | ".
std::vector<std::string> chart_rows(Coefficients f) {
  // A step without a table becomes an empty string, and the search for "<table" below then returns
  // no rows. The caller's check of the row count reports that, rather than a failure in here.
  const std::string table = rendered(step_markup(discussion_of(f), "monotonie"), "table").empty()
                                ? ""
                                : step_markup(discussion_of(f), "monotonie");
  std::vector<std::string> rows;
  const std::size_t start = table.find("<table");
  if (start == std::string::npos) return rows;
  // Only the first table of the step is read; 8 is the length of "</table>".
  const std::string chart = table.substr(start, table.find("</table>") + 8 - start);
  // Rows are matched as a bare "<tr>", so a row that carries attributes would be passed over and
  // missing from the count.
  for (std::size_t at = chart.find("<tr>"); at != std::string::npos; at = chart.find("<tr>", at)) {
    const std::size_t end = chart.find("</tr>", at);
    const std::string row = chart.substr(at, end - at);
    // Header cells are collected before data cells, whatever their order in the markup. That
    // matches the chart as long as the header cells, such as the row's label, stand at the left.
    std::vector<std::string> cells = rendered(row, "th");
    for (const std::string& cell : rendered(row, "td")) cells.push_back(cell);
    rows.push_back(joined(cells));
    // Going on from the closing tag keeps the search from finding the same row again.
    at = end;
  }
  return rows;
}

// One function and the three rows its chart must have, compared as whole strings: the intervals
// with the zeros of f′ between them, the signs with their test values, and the arrows with the
// letters of the points.
struct ChartCase {
  Coefficients f;
  const char* x_row;
  const char* slope_row;
  const char* f_row;
  const char* catches;
};

TEST(WorkedSteps, SignChartHasTheIntervalsTheTurnsAndATestValueInEach) {
  // The expected numbers can be worked by hand. For x³ − 3x, f′(x) = 3x² − 3 gives 9, −3 and 9 at
  // −2, 0 and 2. For the surds, f′(x) = 3x² − 4x − 1 has its zeros near −0.215 and 1.549, and −1,
  // 1 and 2 give 6, −2 and 3. With zeros −2 ± √(10) the middle is −2, where f′ is 1.5 − 3 − 2.25 =
  // −3.75.
  const ChartCase cases[] = {
      {{0, -3, 0, 1},
       "x | x < \u22121 | \u22121 | \u22121 < x < 1 | 1 | x > 1",
       "f\u2032(x) | +f\u2032(\u22122) = 9 > 0 | 0 | \u2212f\u2032(0) = \u22123 < 0 | 0 | "
       "+f\u2032(2) = 9 > 0",
       "f | \u2197 | H | \u2198 | T | \u2197",
       "x\u00b3 \u2212 3x: the test values and signs of a textbook"},
      {{-4, 0, 3, -1},
       "x | x < 0 | 0 | 0 < x < 2 | 2 | x > 2",
       "f\u2032(x) | \u2212f\u2032(\u22121) = \u22129 < 0 | 0 | +f\u2032(1) = 3 > 0 | 0 | "
       "\u2212f\u2032(3) = \u22129 < 0",
       "f | \u2198 | T | \u2197 | H | \u2198",
       "a falling cubic: signs taken from the leading coefficient the wrong way"},
      {{0, 0, 0, 1},
       "x | x < 0 | 0 | x > 0",
       "f\u2032(x) | +f\u2032(\u22121) = 3 > 0 | 0 | +f\u2032(1) = 3 > 0",
       "f | \u2197 | S | \u2197",
       "x\u00b3: the double zero of f\u2032 drawn as a turn, or left out of the chart"},
      {{0, 1, 0, 1},
       "x | x \u2208 \u211d",
       "f\u2032(x) | +f\u2032(0) = 1 > 0",
       "f | \u2197",
       "x\u00b3 + x: no zero of f\u2032, one interval"},
      {{4, 0, -1, 0},
       "x | x < 0 | 0 | x > 0",
       "f\u2032(x) | +f\u2032(\u22121) = 2 > 0 | 0 | \u2212f\u2032(1) = \u22122 < 0",
       "f | \u2197 | H | \u2198",
       "a parabola: f\u2032 linear, one turn"},
      {{1, -1, -2, 1},
       "x | x < ((2\u2212\u221a(7))/3) | ((2\u2212\u221a(7))/3) | ((2\u2212\u221a(7))/3) < x < "
       "((2+\u221a(7))/3) | ((2+\u221a(7))/3) | x > ((2+\u221a(7))/3)",
       "f\u2032(x) | +f\u2032(\u22121) = 6 > 0 | 0 | \u2212f\u2032(1) = \u22122 < 0 | 0 | "
       "+f\u2032(2) = 3 > 0",
       "f | \u2197 | H | \u2198 | T | \u2197",
       "surd ends written exactly; whole test values beside surds"},
      {{1.5, -2.25, 0.75, 0.125},
       "x | x < \u22122\u2212\u221a(10) | \u22122\u2212\u221a(10) | \u22122\u2212\u221a(10) < x "
       "< \u22122+\u221a(10) | \u22122+\u221a(10) | x > \u22122+\u221a(10)",
       "f\u2032(x) | +f\u2032(\u22126) = 2.25 > 0 | 0 | \u2212f\u2032(\u22122) = \u22123.75 < 0 | "
       "0 | +f\u2032(2) = 2.25 > 0",
       "f | \u2197 | H | \u2198 | T | \u2197",
       "the middle test value the whole number nearest the middle, decimals as typed"},
      {{1, -2, 0.9999999999999998, 0},
       "x | x < xT | xT | x > xT",
       "f\u2032(x) | \u2212f\u2032(1) = \u22124\u00b710\u207b\u00b9\u2076 < 0 | 0 | "
       "+f\u2032(2) = 1.9999999999999992 > 0",
       "f | \u2198 | T | \u2197",
       "a turn that cannot be written exactly called by the bare variable: \"x < x | x\""},
  };
  for (const ChartCase& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::vector<std::string> rows = chart_rows(c.f);
    // This has to be an ASSERT, because the lines below index three rows. It also ends the test,
    // so later cases do not run after a missing chart.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], c.x_row);
    EXPECT_EQ(rows[1], c.slope_row);
    EXPECT_EQ(rows[2], c.f_row);
  }
}

// A piece of working that one step must contain. Since it is searched for as a substring, wording
// around it may change freely, but every space and sign inside it counts.
struct TextCase {
  Coefficients f;
  const char* step;
  const char* text;  // stands in the step's rendered text
  const char* catches;
};

TEST(WorkedSteps, WriteTheWorkingAndTheExactFormsOfASolutionSheet) {
  // To work out a new expectation, follow one through: x³ − 2x² − x + 1 has f″(x) = 6x − 4, so xW
  // = 2/3. Then f(2/3) = (8 − 24 − 18 + 27)/27 = −7/27, the slope is 4/3 − 8/3 − 1 = −7/3, and the
  // tangent's constant is 14/9 − 7/27 = 35/27. The fractions must be exact; the digits after ≈ are
  // rounded to six places.
  const TextCase cases[] = {
      {{0, -3, 0, 1},
       "extrempunkte",
       "f\u2032(x) = 0 \u21d4 3x\u00b2 \u2212 3 = 0; geteilt durch 3: x\u00b2 \u2212 1 = 0",
       "the division by the leading coefficient left out"},
      {{0, -3, 0, 1},
       "extrempunkte",
       "x\u00b2 = 1 \u21d4 x = \u00b11",
       "p = 0 not solved directly as x\u00b2 = c"},
      {{0, -3, 0, 1},
       "extrempunkte",
       "f\u2033(\u22121) = 6\u00b7(\u22121) = \u22126 < 0 \u21d2 Hochpunkt; f(\u22121) = "
       "(\u22121)\u00b3 \u2212 3\u00b7(\u22121) = 2 \u21d2 H(\u22121 | 2)",
       "a negative x put in without brackets, or the sufficient condition without f\u2033's value "
       "worked out"},
      {{0, -3, 0, 1},
       "extrempunkte",
       "f(1) = 1\u00b3 \u2212 3\u00b71 = \u22122",
       "the y-value not worked out"},
      {{0, -3, 0, 1},
       "extrempunkte",
       "Sattelpunkte: keine.",
       "no word on saddle points for a cubic with two extreme points"},
      {{0, 1, 0, 1},
       "extrempunkte",
       "x\u00b2 = \u2212(1/3) hat keine reelle L\u00f6sung.",
       "a root of a negative number"},
      {{0, 1, 0, 1},
       "extrempunkte",
       "f hat keine Extrempunkte und keine Sattelpunkte.",
       "no word on saddle points for a cubic without extreme points"},
      {{0.1, 0.2, 0.3, 0.4},
       "extrempunkte",
       "(p/2)\u00b2 \u2212 q = ((1/4))\u00b2 \u2212 (1/6) = \u2212(5/48) < 0: die Gleichung "
       "hat keine reelle L\u00f6sung.",
       "a negative radicand under a root sign, or p/2 a decimal beside the fraction q"},
      {{1, -1, -2, 1},
       "extrempunkte",
       "p-q-Formel mit p = \u2212(4/3) und q = \u2212(1/3): x\u2081,\u2082 = \u2212p/2 \u00b1 "
       "\u221a((p/2)\u00b2 \u2212 q) = (2/3) \u00b1 \u221a((\u2212(2/3))\u00b2 + (1/3)) = (2/3) "
       "\u00b1 \u221a((7/9)) = ((2\u00b1\u221a(7))/3)",
       "the p-q formula without its numbers, or the \u00b1 form of both zeros"},
      {{1, -1, -2, 1},
       "extrempunkte",
       "x\u2081 = ((2\u2212\u221a(7))/3) \u2248 \u22120.215250, x\u2082 = ((2+\u221a(7))/3) "
       "\u2248 1.548584",
       "x\u2081 and x\u2082 swapped, or rounded without their exact form"},
      {{1, -1, -2, 1},
       "extrempunkte",
       "f\u2033(x\u2081) = 6\u00b7(((2\u2212\u221a(7))/3)) \u2212 4 = \u22122\u221a(7) \u2248 "
       "\u22125.291503 < 0",
       "an \"=\" after a rounded argument, or f\u2033 at a surd not worked out"},
      {{3, -2.5, -1, 0.5},
       "extrempunkte",
       "f\u2033(x\u2081) = 3\u00b7(((2\u2212\u221a(19))/3)) \u2212 2 = \u2212\u221a(19) "
       "\u2248 \u22124.358899 < 0 \u21d2 Hochpunkt",
       "f\u2033 at a surd without the substitution of its exact x"},
      {{6, -11, -3, 2},
       "extrempunkte",
       "x\u2081,\u2082 = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) = (1/2) \u00b1 "
       "\u221a((\u2212(1/2))\u00b2 + (11/6)) = (1/2) \u00b1 \u221a((25/12))",
       "p/2 a decimal beside the fraction q (0.5 \u00b1 \u221a((\u22120.5)\u00b2 + 11/6))"},
      {{6, -5, -2, 1},
       "achsen",
       "x\u2081,\u2083 = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) = 0.5 \u00b1 "
       "\u221a((\u22120.5)\u00b2 + 6) = 0.5 \u00b1 \u221a6.25 = 0.5 \u00b1 2.5, also "
       "x\u2081 = \u22122 und x\u2083 = 3.",
       "p/2 as the fraction \u22121/2 beside the decimals 0.5 and 6.25"},
      {{1, -3, 1, 0},
       "achsen",
       "x\u2081,\u2082 = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) = (3/2) \u00b1 "
       "\u221a((\u2212(3/2))\u00b2 \u2212 1) = (3/2) \u00b1 \u221a((5/4)) = "
       "((3\u00b1\u221a(5))/2).",
       "decimals 1.5 \u00b1 \u221a1.25 before the surd (3 \u00b1 \u221a5)/2"},
      {{0, 9, -6, 1},
       "extrempunkte",
       "x\u2081,\u2082 = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) = 2 \u00b1 "
       "\u221a((\u22122)\u00b2 \u2212 3) = 2 \u00b1 1",
       "a rational root left as \u221a1"},
      {{0, -1, -1, 1},
       "extrempunkte",
       "x\u2081,\u2082 = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) = (1/3) \u00b1 "
       "\u221a((\u2212(1/3))\u00b2 + (1/3)) = (1/3) \u00b1 (2/3)",
       "the radicand 4/9 written for its root, or the root's numerator and denominator swapped"},
      {{0, 0, 0, 1},
       "extrempunkte",
       "f\u2033(0) = 6\u00b70 = 0: keine Entscheidung, daher das Vorzeichenwechselkriterium: "
       "f\u2032(x) = 3x\u00b2 \u2265 0 f\u00fcr jedes x, und f\u2032 hat keine Nullstelle "
       "au\u00dfer x = 0; f\u2032(\u22121) = 3 > 0, f\u2032(1) = 3 > 0: kein "
       "Vorzeichenwechsel von f\u2032 \u21d2 Sattelpunkt; f(0) = 0\u00b3 = 0 \u21d2 S(0 | 0)",
       "a saddle point without the sign of f\u2032 on both sides, or argued from two test values "
       "without f\u2032 as the square that has no other zero"},
      {{4, 0, -1, 0},
       "extrempunkte",
       "f\u2032(x) = 0 \u21d4 \u22122x = 0 \u21d4 x = 0",
       "the linear equation of a parabola's f\u2032 not solved"},
      {{1, -1, -2, 1},
       "wendepunkt",
       "f\u2033(x) = 0 \u21d4 6x \u2212 4 = 0 \u21d4 6x = 4 \u21d4 x = (2/3) \u2248 0.666667",
       "f\u2033 = 0 without its working"},
      {{1, -1, -2, 1},
       "wendepunkt",
       "f\u2034((2/3)) = 6 \u2260 0 \u21d2 Wendepunkt; f((2/3)) = ((2/3))\u00b3 \u2212 "
       "2\u00b7((2/3))\u00b2 \u2212 (2/3) + 1 = \u2212(7/27) \u2248 \u22120.259259 \u21d2 "
       "W((2/3) | \u2212(7/27)) \u2248 (0.666667 | \u22120.259259)",
       "W's y not worked out, or W only rounded"},
      {{0, 0, -0.046875, 1},
       "wendepunkt",
       "f(0.015625) = 0.015625\u00b3 \u2212 0.046875\u00b70.015625\u00b2 = "
       "\u22120.00000762939453125",
       "an argument of eight characters, 0.015625, taken for too long to put in"},
      {{0, -0.046875, 1, 0},
       "extrempunkte",
       "T(0.0234375 | \u22120.00054931640625)",
       "a finite decimal of seven places shown as its fraction (3/128)"},
      {{1, -1, -2, 1},
       "wendepunkt",
       "Kr\u00fcmmung: f\u2033 wechselt bei x = (2/3) das Vorzeichen: f\u2033(0) = \u22124 < 0, "
       "also ist der Graph f\u00fcr x < (2/3) rechtsgekr\u00fcmmt; f\u2033(1) = 2 > 0, also ist "
       "er f\u00fcr x > (2/3) linksgekr\u00fcmmt.",
       "the curvature's bound rounded (\"x < \u2248 0.666667\"), or the bends without f\u2033's "
       "sign"},
      {{1, -1, -2, 1},
       "wendepunkt",
       "Steigung in W: m = f\u2032((2/3)) = 3\u00b7((2/3))\u00b2 \u2212 4\u00b7((2/3)) \u2212 1 = "
       "\u2212(7/3) \u2248 \u22122.333333",
       "the tangent's slope not worked out"},
      {{1, -1, -2, 1},
       "wendepunkt",
       "t(x) = m\u00b7(x \u2212 xW) + yW = \u2212(7/3)\u00b7(x \u2212 (2/3)) \u2212 (7/27) = "
       "\u2212(7/3)x + (35/27)",
       "the tangent rounded, or x_W and y_W put in with the wrong sign"},
      {{0, 0, 1, 3e-20},
       "wendepunkt",
       "Kr\u00fcmmung: links von W ist f\u2033(x) < 0, der Graph ist rechtsgekr\u00fcmmt; rechts "
       "von W ist f\u2033(x) > 0, er ist linksgekr\u00fcmmt.",
       "a rounded bound after \"<\" (\"x < \u2248 \u22121.11111\u00b710\u00b9\u2079\"), or a "
       "test value of 20 digits put in"},
      {{4, 0, -1, 0},
       "wendepunkt",
       "f\u2033(x) = \u22122 < 0 f\u00fcr jedes x: kein Wendepunkt, der Graph ist \u00fcberall "
       "rechtsgekr\u00fcmmt.",
       "a parabola's bend without f\u2033's sign"},
      {{2, -3, 0, 1},
       "extrempunkte",
       "\u21d2 T(1 | 0), zugleich die doppelte Nullstelle N\u2082: der Graph ber\u00fchrt dort "
       "die x-Achse",
       "an extreme point on the x-axis not said to be the double zero it is"},
      {{-1, 3, -3, 1},
       "extrempunkte",
       "S(1 | 0)\n\nf hat keine Extrempunkte.",
       "no word that the saddle point, f\u2032's only zero, leaves f without extreme points"},
      {{0, -3, 0, 1},
       "unendlich",
       "F\u00fcr gro\u00dfe |x| bestimmt der Summand mit der h\u00f6chsten Potenz, x\u00b3, den "
       "Verlauf:",
       "the dangling \"es\""},
      {{1, -1, -2, 1},
       "symmetrie",
       "Wie jede Funktion dritten Grades ist er punktsymmetrisch zu seinem Wendepunkt W (siehe "
       "Wendepunkt).",
       "the point of symmetry named without the step that works it out"},
      {{0, -3, 0, 1},
       "monotonie",
       "f\u2032 wechselt an beiden Extremstellen das Vorzeichen:",
       "the change of sign without a reason"},
      {{4, 0, -1, 0},
       "monotonie",
       "f\u2032 wechselt an der Extremstelle das Vorzeichen:",
       "\"an den Extremstellen\" where there is one"},
      {{3, 0, 0, 0},
       "monotonie",
       "f\u2032(x) = 0 f\u00fcr jedes x: f ist konstant, also monoton steigend und monoton "
       "fallend, aber nicht streng monoton.",
       "a constant called neither rising nor falling, against the definition of monoton"},
      {{0, 0.12, 0.6, 1},
       "monotonie",
       "f\u2032(\u22120.2) = 0, aber f\u2032 wechselt dort nicht das Vorzeichen:",
       "the saddle's place left out, so that \"0\" reads as the place"},
      {{1, -2, 0.9999999999999998, 0},
       "monotonie",
       "xT \u2248 1.000000",
       "the digits of a turn the chart names left out"},
      {{1, -2, 0.9999999999999998, 0},
       "monotonie",
       "streng monoton fallend auf ]\u2212\u221e; xT]",
       "a rounded bound in the interval (\"]\u2212\u221e; \u2248 1.000000]\")"},
      {{5, 2, 0, 0},
       "symmetrie",
       "f(\u2212x) = \u22122x + 5; f(\u2212x) \u2260 f(x) und f(\u2212x) \u2260 \u2212f(x): "
       "Der Graph ist weder achsensymmetrisch zur y-Achse noch punktsymmetrisch zum Ursprung.",
       "no symmetry stated without comparing f(\u2212x) with f(x) and \u2212f(x)"},
      {{0, -3, 0, 1},
       "symmetrie",
       "Der Graph ist punktsymmetrisch zum Ursprung, der zugleich der Wendepunkt W(0 | 0) ist "
       "(siehe Wendepunkt).",
       "an odd cubic's point symmetry not tied to W, or W named without its step"},
      {{5, 2, 0, 0},
       "wertebereich",
       "Da die Steigung m = 2 \u2260 0 ist, nimmt f jeden Wert an: Wf = \u211d.",
       "a line's range without its slope as the reason"},
      {{1, -0.5, 0, 0},
       "wertebereich",
       "Da die Steigung m = \u22120.5 \u2260 0 ist",
       "a falling line's slope written without its sign"},
      {{1, -2, 0.9999999999999998, 0},
       "extrempunkte",
       "f\u2033(xT) = 1.9999999999999996 > 0 \u21d2 Tiefpunkt; f(xT) \u2248",
       "a rounded place called by the bare variable x (\"f\u2033(x) = \u2026\")"},
      {{0, 1, -1, 0.333333},
       "wendepunkt",
       "f\u2034(xW) = 1.999998 \u2260 0 \u21d2 Wendepunkt; f(xW) \u2248 0.333333",
       "W's rounded place called by the bare variable x (\"f\u2034(x) = \u2026\")"},
      {{0, 0, -3, 1},
       "extrempunkte",
       "f\u2032(x) = 0 \u21d4 3x\u00b2 \u2212 6x = 0 \u21d4 3x\u00b7(x \u2212 2) = 0 \u21d4 x "
       "= 0 oder x = 2",
       "f\u2032 = 0 without a constant term solved by the p-q formula with q = 0"},
      {{0, 0, 1.5, -0.5},
       "extrempunkte",
       "\u22121.5x\u00b7(x \u2212 2) = 0 \u21d4 x = 0 oder x = 2",
       "x factored out of a falling cubic's f\u2032 with the wrong sign"},
      {{0, 0, 3, 1},
       "extrempunkte",
       "3x\u00b7(x + 2) = 0 \u21d4 x = \u22122 oder x = 0",
       "the factored zeros out of the order x\u2081 < x\u2082"},
      {{0, 4097, 0, -1},
       "extrempunkte",
       "x\u00b2 = (4097/3) \u21d4 x = \u00b1\u221a((4097/3))",
       "\"x = \u00b1\u2248 36.954928\": a root too long to simplify written rounded after \"=\""},
      {{0, 1, 1999999, 0},
       "wertebereich",
       "Wf = [yT; \u221e[ mit yT \u2248 \u22121.3\u00b710\u207b\u2077.",
       "a rounded bound in the range (\"[\u2248 \u22121.3\u00b710\u207b\u2077; \u221e[\")"},
      {{0, 3, 0, -1e19},
       "extrempunkte",
       "x\u00b2 = 10\u207b\u00b9\u2079 \u21d4 x = \u00b1\u221a(10\u207b\u00b9\u2079)",
       "a root of a power of ten written rounded after \"=\", or without brackets"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.catches);
    // render moves this position, so each case needs a fresh one that starts at the section's
    // opening tag.
    std::size_t at = 0;
    const std::string markup = step_markup(discussion_of(c.f), c.step);
    // A step that is missing ends the test here with the case's trace, before render is given an
    // empty string it cannot read.
    ASSERT_FALSE(markup.empty());
    const std::string text = render(markup, at);
    // The whole rendered step is printed on failure, so the wording that came out can be compared
    // with the expected piece.
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
  }
}

// The counterpart of TextCase: the piece must not occur anywhere in the named step. The same piece
// may be right in another step, so the step matters as much as the text.
struct AbsentCase {
  Coefficients f;
  const char* step;
  const char* text;  // never stands in the step's rendered text
  const char* catches;
};

TEST(WorkedSteps, LeaveOutWhatASolutionSheetNeverWrites) {
  // Some cases mark the other side of a limit tested above. With xW = −a2/(3·a3), −0.046875 gives
  // 0.015625, eight characters and put in term by term, while −0.0234375 gives 0.0078125, nine
  // characters and not put in. In the saddle case f′(x) = 3x² + 1.2x + 0.12 = 3·(x + 0.2)², so the
  // place is −0.2 and 0 is only the value of f′ there.
  const AbsentCase cases[] = {
      {{0, 1, -1, 0.333333},
       "extrempunkte",
       "= \u2248",
       "\"p = \u2248\": an \"=\" before a rounded number"},
      {{1, -2, 0.9999999999999998, 0},
       "extrempunkte",
       "= \u2248",
       "\"=\" before a rounded number where f\u2032 = 0 is solved with rounded digits"},
      {{1, -2, 0.9999999999999998, 0}, "monotonie", "\u2248 1.000000]", "a rounded interval bound"},
      {{0, -3, 0, 1},
       "symmetrie",
       "Wie jede Funktion dritten Grades",
       "an odd cubic's point symmetry stated twice"},
      {{0, 0, -3, 1}, "extrempunkte", "q = 0", "the p-q formula with q = 0"},
      {{1, -1, -2, 1},
       "symmetrie",
       "W(",
       "W's point given in the symmetry before the step Wendepunkt works it out"},
      {{0, 0.12, 0.6, 1},
       "monotonie",
       "an der Stelle des Sattelpunkts 0",
       "the saddle's f\u2032 = 0 read as its place"},
      {{0, 0, -0.0234375, 1},
       "wendepunkt",
       "0.0078125\u00b3",
       "an argument of nine characters, 0.0078125, put in term by term"},
      {{0, 0, -0.0000003, 10},
       "wendepunkt",
       "\u00b710\u207b\u2078\u00b3",
       "a power of ten, x = 10\u207b\u2078, put in term by term (10\u00b710\u207b\u2078\u00b3)"},
  };
  for (const AbsentCase& c : cases) {
    SCOPED_TRACE(c.catches);
    std::size_t at = 0;
    const std::string markup = step_markup(discussion_of(c.f), c.step);
    // Absence proves something only if the step was written at all, so an empty section must fail
    // rather than count as a pass.
    ASSERT_FALSE(markup.empty());
    const std::string text = render(markup, at);
    EXPECT_EQ(text.find(c.text), std::string::npos) << text;
  }
}

// Where f′'s zeros are beyond what a double's guess can place to a whole number, the chart
// has no test value there, and its signs still are the monotonicity's.
TEST(WorkedSteps, SignsWithoutTestValuesAreTheMonotonicitys) {
  // In the first, f′(x) = 3·10⁻³⁰⁰x² − 10³⁰⁰ has zeros near ±5.8·10²⁹⁹, where neighbouring doubles
  // lie far more than 1 apart; their squares are beyond a double's range too. The second is its
  // negative, and the third has zeros near −10³⁰⁰ and 3.3·10²⁹⁹, not symmetric about 0. Each has
  // two simple zeros and so three intervals.
  const Coefficients cases[] = {
      {0, -1e300, 0, 1e-300}, {0, 1e300, 0, -1e-300}, {0, -1e300, 1, 1e-300}};
  int without = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Examination e = examine(analyse(cases[i]));
    const SignChart& chart = e.sign_chart;
    ASSERT_EQ(chart.intervals.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      without += chart.intervals[k].test ? 0 : 1;
      // The sign is compared whether or not there is a test value, so the chart and the
      // monotonicity must agree on their own account in every interval.
      EXPECT_EQ(chart.intervals[k].sign > 0, e.monotonicity.directions[k] == Direction::Rising);
    }
  }
  EXPECT_GT(without, 0) << "no case without a test value: the signs' own rule untried";
}

// For school cubics and parabolas (whole and half coefficients): every test value lies
// strictly inside its interval, f′ there has the interval's sign, the signs change exactly at
// the turns of the monotonicity, and the text never writes a root of a negative number nor an
// argument that is rounded.
TEST(WorkedSteps, TestValuesLieInsideTheirIntervalsForSchoolFunctions) {
  // The fixed seed repeats the same functions from run to run. The standard fixes the generator's
  // numbers but not how the distribution maps them, so another standard library may draw other
  // functions.
  std::mt19937 bits(3312026);
  // Halved, these are −6 to 6 in steps of 0.5, which a double holds exactly, so no coefficient is
  // rounded before the analysis.
  std::uniform_int_distribution<int> halves(-12, 12);
  for (int i = 0; i < 400; ++i) {
    // Every fifth function has a3 = 0, so at least 80 of the 400 are not cubics. Other leading
    // coefficients can be drawn as 0 too, so lines and constants may turn up and the checks below
    // must hold for them. The braces evaluate from left to right, which keeps the order of the
    // draws fixed.
    const Coefficients f{halves(bits) / 2.0, halves(bits) / 2.0, halves(bits) / 2.0,
                         i % 5 == 0 ? 0.0 : halves(bits) / 2.0};
    SCOPED_TRACE(std::to_string(f.a0) + " " + std::to_string(f.a1) + " " + std::to_string(f.a2) +
                 " " + std::to_string(f.a3));
    const Analysis analysis = analyse(f);
    const Examination e = examine(analysis);
    const SignChart& chart = e.sign_chart;
    ASSERT_EQ(chart.intervals.size(), chart.zeros.size() + 1);
    // Each zero of f′ has its point, a saddle included: x³ has one zero and one point although it
    // has no turn. The two counts are checked before constants are left out below, so they must
    // hold for those as well.
    ASSERT_EQ(chart.zeros.size(), e.points.size());
    for (std::size_t k = 0; k < chart.intervals.size(); ++k) {
      const SignInterval& interval = chart.intervals[k];
      // For a constant, f′ is 0 everywhere, so no test value can show a sign. The break leaves
      // only the loop over the intervals; the checks of the text still run.
      if (e.monotonicity.directions.front() == Direction::Constant) break;
      // Must stop the test when empty, since the comparisons below dereference the value.
      ASSERT_TRUE(interval.test.has_value());
      // The first interval has no zero on its left and the last none on its right, hence the two
      // conditions. Both comparisons are strict: a test value on a zero would give f′ = 0 and
      // decide nothing. For x³ − 3x and k = 1, the value 0 must lie above −1 and below 1.
      if (k > 0) {
        EXPECT_LT(compare(chart.zeros[k - 1], *interval.test), 0);
      }
      if (k < chart.zeros.size()) {
        EXPECT_GT(compare(chart.zeros[k], *interval.test), 0);
      }
      // Works the sign out again from f′ itself, so a chart whose stored sign and test value
      // disagree is caught.
      EXPECT_EQ(value_at(e.derivatives[1], *interval.test).sign(), interval.sign);
      // The sign on each side of a turn is the monotonicity's, and it keeps at a saddle.
      const std::size_t turn_index = e.monotonicity.turns.empty() ? 0 : k;
      EXPECT_EQ(interval.sign > 0, e.monotonicity.directions[turn_index] == Direction::Rising);
    }
    const std::string html = discussion_html(solve(analysis, e));
    std::string text;
    // All four sections must exist for each function drawn, lines and constants too, because
    // render cannot take the empty string that step_markup returns for a missing one.
    for (const char* step : {"extrempunkte", "monotonie", "wendepunkt", "wertebereich"}) {
      std::size_t at = 0;
      text += render(step_markup(html, step), at);
    }
    // Only a minus directly after the root's bracket is a negative radicand. The p-q formula's
    // √((−(1/2))² + (11/6)) has a second bracket there, so a negative p/2 being squared does not
    // match.
    EXPECT_EQ(text.find("\u221a(\u2212"), std::string::npos) << text;
    // This and the next check look for a rounded number used as an argument or as an interval's
    // bound. A rounded point such as ≈ (0.666667 | −0.259259) has the sign before the bracket and
    // is allowed.
    EXPECT_EQ(text.find("(\u2248"), std::string::npos) << text;
    EXPECT_EQ(text.find("< \u2248"), std::string::npos) << text;
    // An EXPECT does not end the test, so without this one fault could be reported for hundreds of
    // functions. The first one that fails is named by its trace of coefficients.
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace kurve

// What the page's markup writer makes of texts and numbers: escaped where a browser would
// read them as markup, and not whole where a number is not finite.
#include "markup/markup.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kurve {
namespace {

// One writer serves both places, so escaping depends on where it stands: a double quote stays as
// it is between tags but becomes &quot; inside an attribute value, where it would end the value,
// while <, > and & are escaped in both. Attributes can be written whole with attribute() or
// empty(), or piece by piece with text() between open_attribute() and close_attribute(), and each
// way must give the same escapes.
TEST(Markup, EscapesWhatABrowserWouldReadAsMarkup) {
  struct Case {
    const char* name;
    // Filled while the table is built: each chain of calls runs on its own temporary Markup, and
    // str() takes the result before the loop compares anything. No state passes from one case to
    // the next.
    std::string written;
    std::string expected;
  };
  // The last case guards the way back: after close_attribute() and finish() the writer must return
  // to the rules for element text, so the same quote that would be &quot; in the title comes out
  // plain inside the p.
  const Case cases[] = {
      {"text", Markup().open("p").text("x < 0 & y > 1 \"so\"").close("p").str(),
       "<p>x &lt; 0 &amp; y &gt; 1 \"so\"</p>"},
      {"an attribute", Markup().empty("a", {{"title", "\"&<>\""}}).str(),
       "<a title=\"&quot;&amp;&lt;&gt;&quot;\"/>"},
      {"an attribute piece by piece",
       Markup().start("a").attribute("title", "a & \"b\"").finish().str(),
       "<a title=\"a &amp; &quot;b&quot;\">"},
      {"an element's text", Markup().element("title", {}, "Graph & Text").str(),
       "<title>Graph &amp; Text</title>"},
      {"a quote ending an attribute written as text",
       Markup()
           .start("path")
           .open_attribute("d")
           .text("M \"0\" & 1")
           .close_attribute()
           .finish_empty()
           .str(),
       "<path d=\"M &quot;0&quot; &amp; 1\"/>"},
      {"quotes in texts written into an attribute",
       Markup()
           .start("a")
           .open_attribute("title")
           .text({"\"", "x\""})
           .close_attribute()
           .finish()
           .str(),
       "<a title=\"&quot;x&quot;\">"},
      {"text after an attribute still escaped as one",
       Markup()
           .start("p")
           .open_attribute("title")
           .text("a")
           .close_attribute()
           .finish()
           .text("\"")
           .close("p")
           .str(),
       "<p title=\"a\">\"</p>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.name;
}

TEST(Markup, WritesNumbersAsTheReportDoesAndIsNotWholeAfterOneThatIsNotFinite) {
  Markup out;
  // 4.5 shows that zeros are kept up to six decimals. -0.0078125 is exactly -1/128, a tie at the
  // sixth decimal: the expected -0.007813 rounds away from zero, where rounding half to even would
  // give -0.007812.
  out.start("circle").attribute("r", 4.5).attribute("cx", -0.0078125).finish_empty();
  EXPECT_EQ(out.str(), "<circle r=\"4.500000\" cx=\"-0.007813\"/>");
  EXPECT_TRUE(out.whole());
  for (const double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    Markup broken;
    // The bad number stands between two finite ones, so a writer that judged only the last number
    // written, and became whole again at 2.0, would fail here.
    broken.number(1.0).number(bad).number(2.0);
    EXPECT_FALSE(broken.whole());
    // Looks for either letter, not for the word "ni": "inf" and "nan" both contain an n, and no
    // finite number written in digits does. The bad value must leave no such word in the markup.
    EXPECT_EQ(broken.str().find_first_of("ni"), std::string::npos) << broken.str();
  }
}

// Elements nest: each closes after those opened inside it, whichever way it was opened.
TEST(Markup, ClosesElementsInnermostFirst) {
  Markup out;
  // finish() leaves g open, so it needs a close("g") later, just as open("section") needs its own.
  // What follows it on circle, br and p is complete in itself: finish_empty(), empty() and
  // element() must leave g the innermost open element, or the two closes at the end would not
  // match.
  out.open("section").start("g").attribute("class", "grid").finish();
  out.start("circle").attribute("r", 1.0).finish_empty();
  out.empty("br").element("p", {}, "x").close("g").close("section");
  EXPECT_EQ(out.str(),
            "<section><g class=\"grid\"><circle r=\"1.000000\"/><br/><p>x</p></g></section>");
}

// Closing the wrong element would give markup a browser mends in its own way; the tests'
// build stops it where it happens.
TEST(Markup, StopsAtClosingAnElementThatIsNotTheInnermostOpen) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build; make test and sanitizer builds check it";
#else
  const struct {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to. It puts off the
    // faulty calls until EXPECT_DEATH runs them; run while the table was built, they would end the
    // whole test program.
    void (*write)(Markup&);
  } cases[] = {
      {"an outer element before the inner one",
       [](Markup& out) { out.open("p").open("em").close("p"); }},
      {"nothing open", [](Markup& out) { out.close("p"); }},
      {"an empty element", [](Markup& out) { out.start("g").finish_empty().close("g"); }},
      {"an element closed twice", [](Markup& out) { out.open("p").close("p").close("p"); }},
      {"a start tag never finished", [](Markup& out) { out.start("tspan").close("tspan"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Markup out;
    // The death test runs the write in a child process and matches its error output, so the loop
    // goes on after each abort. The message has to match too: a crash for another reason does not
    // pass.
    EXPECT_DEATH(c.write(out), "not the innermost open");
  }
  Markup attribute;
  // These two calls are correct and run in the test's own process, so they must not stop it. Only
  // the second open_attribute(), made while "d" is still open, may do that.
  attribute.start("path").open_attribute("d");
  EXPECT_DEATH(attribute.open_attribute("x"), "an attribute opened inside another");
  EXPECT_DEATH(Markup().close_attribute(), "an attribute closed that was not open");
#endif
}

// A formula between "$" stands on one line where it fits (span.m) and is marked where it may
// break as an exercise book breaks one: before a relation, else before a sign between terms,
// never inside brackets, never after a relation or ⇔.
TEST(Markup, MarksWhereAFormulaMayBreak) {
  // The three pieces the expected strings are built from: m opens the span around a formula, r is
  // the space before a relation and s the space before a sign between terms. In "x = 1 − 2" the
  // space before "=" becomes r and the one before "−" becomes s, while the spaces after them stay
  // plain. A formula with ⇔ or ⇒ is split into two m spans with a plain space between them, the
  // arrow opening the second.
  const std::string m = "<span class=\"m\">";
  const std::string r = "<span class=\"r\"> </span>";
  const std::string s = "<span class=\"s\"> </span>";
  const struct {
    // Names the mistake the case would show, not the behaviour wanted, and is printed when the
    // case fails. Several cases differ only in how the same kind of formula reaches the writer: in
    // one text, in pieces, or with elements inside it.
    const char* catches;
    std::string written;
    std::string expected;
  } cases[] = {
      {"a relation's space not marked, or the sign's after it",
       Markup().open("p").text("$f′(x) = 3x² − 3$").close("p").str(),
       "<p>" + m + "f′(x)" + r + "= 3x²" + s + "− 3</span></p>"},
      {"prose taken into the formula, or its spaces lost",
       Markup().open("p").text("Also $x₁ = 0$ oder $x = 1$.").close("p").str(),
       "<p>Also " + m + "x₁" + r + "= 0</span> oder " + m + "x" + r + "= 1</span>.</p>"},
      {"a break after ⇔, which leaves it at a line's end",
       Markup().open("p").text("$6x − 4 = 0 ⇔ x = 2/3$").close("p").str(),
       "<p>" + m + "6x" + s + "− 4" + r + "= 0</span> " + m + "⇔ x" + r + "= 2/3</span></p>"},
      {"a unary minus after a relation taken for a sign between terms",
       Markup().open("p").text("$m = −3$").close("p").str(),
       "<p>" + m + "m" + r + "= −3</span></p>"},
      {"a break between two relations, \"<\" at a line's end",
       Markup().open("p").text("$x < ≈ 0.333333$").close("p").str(),
       "<p>" + m + "x" + r + "&lt; ≈ 0.333333</span></p>"},
      {"a break inside brackets",
       Markup().open("p").text("$(x − 1)·(x² − x − 6) = 0$").close("p").str(),
       "<p>" + m + "(x − 1)·(x² − x − 6)" + r + "= 0</span></p>"},
      {"a point or an interval let break at its blanks",
       Markup().open("li").text("$W(0 | 0)$ auf $]−∞; −1]$").close("li").str(),
       "<li>" + m + "W(0 | 0)</span> auf " + m + "]−∞; −1]</span></li>"},
      {"a span around a formula that cannot break anyway",
       Markup().open("p").text("Für $x³$ gilt").close("p").str(), "<p>Für x³ gilt</p>"},
      {"a relation split over two pieces not seen",
       Markup().open("li").text({"$f′(x) ", "= ", "3x", " ", "\u2212 3"}).close("li").str(),
       "<li>" + m + "f′(x)" + r + "= 3x" + s + "− 3</span></li>"},
      {"elements inside a formula left out of its span, or a sign after one not marked",
       Markup().open("p").text("$x = ").element("mn", {}, "2").text(" ± √3$").close("p").str(),
       "<p>" + m + "x" + r + "= <mn>2</mn>" + s + "± √3</span></p>"},
      {"a formula not ended where its element ends, or ended inside an element in it",
       Markup()
           .open("li")
           .text("$f(1) = 0 ⇒ ")
           .open("span")
           .text("T(1 | 0)")
           .close("span")
           .close("li")
           .str(),
       "<li>" + m + "f(1)" + r + "= 0</span> " + m + "⇒ <span>T(1 | 0)</span></span></li>"},
      {"text after a formula's element still read as a formula",
       Markup().open("p").text("$x = 1").close("p").text("a = b").str(),
       "<p>" + m + "x" + r + "= 1</span></p>a = b"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, c.expected) << c.catches;
}

}  // namespace
}  // namespace kurve

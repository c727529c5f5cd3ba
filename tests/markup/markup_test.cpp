// What the page's markup writer makes of texts and numbers: escaped where a browser would
// read them as markup, and not whole where a number is not finite.
#include "markup/markup.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kurve {
namespace {

// A quote is escaped only while an attribute is open: text() leaves it bare in element content but
// writes &quot; between open_attribute() and close_attribute(). The last case checks that the
// writer leaves that mode again once the attribute is closed.
TEST(Markup, EscapesWhatABrowserWouldReadAsMarkup) {
  struct Case {
    const char* name;
    std::string written;
    std::string expected;
  };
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
  // 0.0078125 is 2^-7, which a double holds exactly, so at six decimals it is a true tie. The
  // expected -0.007813 rounds it away from zero; rounding to even would give -0.007812.
  out.start("circle").attribute("r", 4.5).attribute("cx", -0.0078125).finish_empty();
  EXPECT_EQ(out.str(), "<circle r=\"4.500000\" cx=\"-0.007813\"/>");
  EXPECT_TRUE(out.whole());
  for (const double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    Markup broken;
    // A finite number follows the bad one, so this also checks that whole() stays false once it
    // has become so.
    broken.number(1.0).number(bad).number(2.0);
    EXPECT_FALSE(broken.whole());
    // Both "inf" and "nan" contain an n, while digits, sign and point hold neither letter, so
    // finding none shows that no such word reached the markup.
    EXPECT_EQ(broken.str().find_first_of("ni"), std::string::npos) << broken.str();
  }
}

// Elements nest: each closes after those opened inside it, whichever way it was opened.
TEST(Markup, ClosesElementsInnermostFirst) {
  Markup out;
  out.open("section").start("g").attribute("class", "grid").finish();
  out.start("circle").attribute("r", 1.0).finish_empty();
  // empty() and element() leave nothing open, like finish_empty() above, so the next close has to
  // name "g", the last element whose start tag was ended with finish().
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
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*write)(Markup&);
  } cases[] = {
      {"an outer element before the inner one",
       [](Markup& out) { out.open("p").open("em").close("p"); }},
      {"nothing open", [](Markup& out) { out.close("p"); }},
      {"an empty element", [](Markup& out) { out.start("g").finish_empty().close("g"); }},
      {"an element closed twice", [](Markup& out) { out.open("p").close("p").close("p"); }},
      {"a start tag never finished", [](Markup& out) { out.start("tspan").close("tspan"); }},
  };
  // All these cases end in the same message. An element whose start tag was never finished does
  // not count as open, and neither does one already closed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Markup out;
    // EXPECT_DEATH runs the call in a child process, so the abort does not end the test and this
    // process's Markup stays as it was.
    EXPECT_DEATH(c.write(out), "not the innermost open");
  }
  Markup attribute;
  // The first attribute is opened outside EXPECT_DEATH, so only the second opening can be what
  // stops the child.
  attribute.start("path").open_attribute("d");
  EXPECT_DEATH(attribute.open_attribute("x"), "an attribute opened inside another");
  EXPECT_DEATH(Markup().close_attribute(), "an attribute closed that was not open");
#endif
}

}  // namespace
}  // namespace kurve

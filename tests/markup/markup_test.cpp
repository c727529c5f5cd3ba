// What the page's markup writer makes of texts and numbers: escaped where a browser would
// read them as markup, and not whole where a number is not finite.
#include "markup/markup.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kurve {
namespace {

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
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.name;
}

TEST(Markup, WritesNumbersAsTheReportDoesAndIsNotWholeAfterOneThatIsNotFinite) {
  Markup out;
  out.start("circle").attribute("r", 4.5).attribute("cx", -0.0078125).finish_empty();
  EXPECT_EQ(out.str(), "<circle r=\"4.500000\" cx=\"-0.007813\"/>");
  EXPECT_TRUE(out.whole());
  for (const double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    Markup broken;
    broken.number(1.0).number(bad).number(2.0);
    EXPECT_FALSE(broken.whole());
    EXPECT_EQ(broken.str().find_first_of("ni"), std::string::npos) << broken.str();
  }
}

}  // namespace
}  // namespace kurve

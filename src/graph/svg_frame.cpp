// The svg element's start tag, alike for the screen and squared paper but for the size and
// the squares; its end; and the note.
#include "graph/svg_frame.hpp"

#include "console/fixed_format.hpp"
#include "graph/graph_description.hpp"
#include "graph/graph_style.hpp"
#include "graph/text_width.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

// The saved file's name, with the coefficients: "kurvendiskussion_0_-3_0_1.svg".
std::string file_name(Coefficients f) {
  std::string name = "kurvendiskussion";
  // The coefficients go in from a0 up to a3, so a0 = 0, a1 = -3, a2 = 0 and a3 = 1 give the ending
  // "_0_-3_0_1".
  for (const double value : {f.a0, f.a1, f.a2, f.a3}) {
    std::string digits = trimmed(std::string(format_fixed(value).view()));
    // The sign and the decimal point count toward the 12 characters. A longer number is cut to
    // three significant digits and a power after "e", which keeps the name short for very large
    // coefficients; there the minus comes from r.negative.
    if (digits.size() > 12) {
      const ShownNumber r = rounded_number(round_significant(ExactReal(Rational::of(value)), 3));
      digits = (r.negative ? "-" : "") + trimmed(r.digits) + "e" + std::to_string(r.power);
    }
    name += "_" + digits;
  }
  return name + ".svg";
}

}  // namespace

void start_svg(Markup& out, std::string_view id) {
  out.start("svg").attribute("xmlns", "http://www.w3.org/2000/svg").attribute("id", id);
  out.attribute("role", "img");
}

// Expects the start tag that start_svg left open, with the size already written into it.
void picture_head(Markup& out, std::string_view clip, const Mapping& map,
                  const MarkedPoints& marked, Coefficients f, std::string_view caption,
                  const std::optional<Squares>& squares) {
  const PlotWindow& w = map.window;
  out.attribute("font-family", kGraphFont).attribute("font-size", "15").attribute("fill", kInk);
  out.attribute("data-x-min", w.x_min).attribute("data-x-max", w.x_max);
  out.attribute("data-y-min", w.y_min).attribute("data-y-max", w.y_max);
  // Without squares both attributes are absent, not empty or zero.
  if (squares) out.attribute("data-x-square", squares->x).attribute("data-y-square", squares->y);
  // finish() ends the svg start tag: an attribute of the svg element has to be written before
  // this, and what follows becomes its content.
  out.attribute("data-file", file_name(f)).finish().line();
  out.open("title").text({"Graph von ", caption}).close("title").line();
  description(out, w, marked);
  // The clip rectangle has the same four values as the one draw_frame draws, so a curve that names
  // this id ends at the frame. Ids count for a whole page, so pictures shown together need
  // different ones.
  out.open("defs").start("clipPath").attribute("id", clip).finish();
  out.start("rect").attribute("x", map.left).attribute("y", map.top);
  out.attribute("width", map.width).attribute("height", map.height).finish_empty();
  out.close("clipPath").close("defs").line();
}

// The white fill covers whatever was drawn there earlier, as SVG paints in document order; grid
// and curve therefore come after it.
void draw_frame(Markup& out, const Mapping& map) {
  out.start("rect").attribute("class", "frame").attribute("x", map.left).attribute("y", map.top);
  out.attribute("width", map.width).attribute("height", map.height).attribute("fill", "#fff");
  out.attribute("stroke", kFrame).finish_empty().line();
}

// One check at the end covers the numbers of the whole picture, and a picture that fails it is
// dropped entirely, never returned in part.
std::string finish_picture(Markup& out) {
  out.close("svg").line();
  if (!out.whole()) return no_picture_note();
  return out.str();
}

// Written from fixed strings alone, with no computed number that could fail to be finite. The id
// is "graph" whatever id start_svg was given. The two lines are centred at x = 20 + 360 / 2 = 200,
// and their baselines, 142 and 162, lie on either side of the frame's middle at 150.
std::string no_picture_note() {
  Markup out;
  out.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                   {"id", "graph"},
                   {"role", "img"},
                   {"width", "400"},
                   {"height", "300"},
                   {"viewBox", "0 0 400 300"},
                   {"font-family", kGraphFont},
                   {"font-size", "15"},
                   {"fill", kInk}})
      .line()
      .element("title", {}, "Graph von f")
      .line()
      .element("desc", {},
               "F\u00fcr diese Koeffizienten l\u00e4sst sich kein lesbarer Graph zeichnen: die "
               "Zahlen sind zu gro\u00df oder zu klein f\u00fcr ein Bild.")
      .line()
      .empty("rect", {{"class", "frame"},
                      {"x", "20"},
                      {"y", "20"},
                      {"width", "360"},
                      {"height", "260"},
                      {"fill", "#fff"},
                      {"stroke", kFrame}})
      .line()
      .element("text", {{"class", "note"}, {"x", "200"}, {"y", "142"}, {"text-anchor", "middle"}},
               "F\u00fcr diese Koeffizienten l\u00e4sst sich")
      .line()
      .element("text", {{"class", "note"}, {"x", "200"}, {"y", "162"}, {"text-anchor", "middle"}},
               "kein lesbarer Graph zeichnen.")
      .line()
      .close("svg")
      .line();
  return out.str();
}

}  // namespace kurve

// The caption's formula and the centred lines under the picture.
#include "graph/caption.hpp"

#include <algorithm>
#include <vector>

#include "graph/layout.hpp"
#include "graph/text_width.hpp"
#include "markup/formula_text.hpp"
#include "solution/point_names.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

// The formula of f as the caption and the title write it: coefficients too long for a line
// with six significant digits.
Formula caption_formula(Coefficients f) {
  const double values[4] = {f.a0, f.a1, f.a2, f.a3};
  std::vector<Term> terms;
  // The index is also the power of x, so counting down puts the cubic term first and the constant
  // last.
  for (int i = 3; i >= 0; --i) {
    ShownNumber number = coefficient_number(values[i]);
    // The length is in bytes, so a sign outside ASCII counts more than once; a text of exactly 14
    // stays as it is.
    if (number.text().size() > 14) {
      number = rounded_number(round_significant(ExactReal(Rational::of(values[i])), 6));
    }
    terms.push_back({number, values[i] == 0, i});
  }
  return formula_of(terms);
}

}  // namespace

std::string caption_text(Coefficients f) {
  // The sign follows the whole formula's exactness, not that of a single coefficient.
  const Formula formula = caption_formula(f);
  return std::string("f(x) ").append(relation_sign(formula.exact)).append(formula.text);
}

void centred_line(Markup& out, double image_width, std::string_view name, double baseline,
                  std::string_view text, double size) {
  const double room = image_width - 8;
  const double wide = text_width(text, size, false);
  // Shrinks in proportion, but not below 9: at size 12 and room 392, a width of 490 gives 9.6,
  // while 784 would give 6 and is raised to 9.
  const double fitted = std::max(9.0, std::min(size, size * room / wide));
  const double drawn = wide * fitted / size;
  out.start("text").attribute("class", name).attribute("x", image_width / 2);
  out.attribute("y", baseline).attribute("text-anchor", "middle").attribute("font-size", fitted);
  if (drawn > room * 0.9) {
    // At that lower limit the text can still be wider than the room (588 against 392), and the cap
    // then squeezes it to fit.
    out.attribute("textLength", std::min(drawn, room))
        .attribute("lengthAdjust", "spacingAndGlyphs");
  }
  out.finish().text(text).close("text").line();
}

// With nothing left out this would draw the heading alone, so the caller first checks that some
// point is.
void outside_line(Markup& out, const MarkedPoints& marked, const PlotWindow& window,
                  double baseline) {
  std::string text = "Au\u00dferhalb des Bildes:";
  const char* separator = " ";
  for (std::size_t i = 0; i < marked.count; ++i) {
    // The flags in left_out share their index with marked.points.
    if (!window.left_out[i]) continue;
    const MarkedPoint& p = marked.points[i];
    // Named as the discussion writes it, "N₁".
    text.append(separator).append(written_name(p.letter, p.index));
    text.append(" bei ").append(p.where);
    separator = ", ";
  }
  centred_line(out, kImageWidth, "outside", baseline, text, 12.0);
}

}  // namespace kurve

// The set's list and answer key, from the records of each variant's solution.
#include "exercises/exercise_set_html.hpp"

#include "discussion/writing.hpp"

namespace kurve {
namespace {

void function_text(Markup& out, const Solution& s) {
  out.text({"f(x) ", relation(formula_of(s.function))});
}

// The answer key's row of one variant.
void key_row(Markup& out, int number, const Solution& s) {
  const std::string n = std::to_string(number);
  // The same number stands on the variant's link in the list, so a row and its link can be matched
  // by data-variant.
  out.open("tr", {{"data-variant", n}}).element("td", {}, n).open("td", {{"class", "function"}});
  out.text(formula_of(s.function).text);
  out.close("td").open("td", {{"class", "zeros"}});
  for (const ListedZero& zero : s.axes.zeros) {
    named_point(out, zero.point);
    // A double zero is one entry with the word after it, not two entries; any other multiplicity
    // gets no word.
    if (zero.multiplicity == Multiplicity::Double) out.text(" doppelt");
    out.text(" ");
  }
  out.close("td").open("td", {{"class", "extrema"}});
  for (const StationarySolution& p : s.extrema.points) {
    named_point(out, p.point);
    out.text(" ");
  }
  out.close("td").open("td", {{"class", "inflection"}});
  const InflectionSolution& w = s.inflection;
  // Without a turning point of the curvature, this cell and the tangent's stay empty but are still
  // written, so the row keeps six cells under the six headings.
  const bool turns = w.kind == InflectionSolution::Kind::Turns;
  if (turns) named_point(out, w.w);
  out.close("td").open("td", {{"class", "tangent"}});
  if (turns) {
    out.text("t(x) = ");
    // Each term pairs a coefficient with its power of x. For x³ + x² − 16x − 16, W is (−1/3 |
    // −286/27) and the slope −49/3, so the intercept is −286/27 − 49/9 = −433/27.
    write_formula(out, std::vector<ShownTerm>{{w.tangent.slope, 1}, {w.tangent.intercept, 0}});
  }
  out.close("td").close("tr").line();
}

}  // namespace

std::string exercise_set_html(const ExerciseSet& set) {
  Markup out;
  const std::string found = std::to_string(set.exercises.size());
  out.open("section", {{"id", "exercise-set"},
                       {"data-kind", kind_word(set.kind)},
                       {"data-count", std::to_string(set.asked)},
                       {"data-found", found},
                       {"data-seed", std::to_string(set.seed)}})
      .line();
  // A short set is still written out in full after the note; with no exercises at all, the list
  // and the table body are merely empty.
  if (!set.met()) {
    out.element("p", {{"class", "set-note"}},
                "Mit ganzen und halben Koeffizienten bis 50 fanden sich von dieser Art nur " +
                    found + " von " + std::to_string(set.asked) + " Aufgaben.")
        .line();
  }
  out.open("ol", {{"class", "variants"}}).line();
  for (std::size_t i = 0; i < set.exercises.size(); ++i) {
    const Solution& s = set.exercises[i].solution;
    out.open("li").open("a", {{"class", "variant"},
                              {"data-variant", std::to_string(i + 1)},
                              {"href", "#" + s.coefficients}});
    function_text(out, s);
    out.close("a").close("li").line();
  }
  out.close("ol").line();
  out.open("table", {{"class", "answer-key"}}).open("thead").open("tr");
  // These must stay in the order in which key_row writes its cells.
  for (const char* heading :
       {"Nr.", "Funktion", "Nullstellen", "Extrempunkte", "Wendepunkt", "Wendetangente"}) {
    out.element("th", {}, heading);
  }
  out.close("tr").close("thead").line().open("tbody").line();
  // Same vector and same i + 1 as in the list above, so row 3 answers link 3.
  for (std::size_t i = 0; i < set.exercises.size(); ++i) {
    key_row(out, static_cast<int>(i + 1), set.exercises[i].solution);
  }
  out.close("tbody").close("table").line().close("section").line();
  return out.str();
}

}  // namespace kurve

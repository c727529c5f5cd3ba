// The whole discussion: its heading, f as read, and each step in the order of kSteps.
#include "discussion/discussion.hpp"

#include "discussion/writing.hpp"
#include "markup/number_text.hpp"

namespace kurve {
namespace {

// A switch rather than a table of function pointers: the page's program has no indirect
// calls, so WebAssembly's Asyncify leaves it as it is; -Werror=switch keeps it complete.
void write_step(Markup& out, Step step, const Solution& solution) {
  switch (step) {
    case Step::Definitionsbereich:
      definition_step(out);
      return;
    case Step::Symmetrie:
      symmetry_step(out, solution.symmetry);
      return;
    case Step::Unendlich:
      limits_step(out, solution.limits);
      return;
    case Step::Achsen:
      axes_step(out, solution.axes);
      return;
    case Step::Ableitungen:
      derivatives_step(out, solution.derivatives);
      return;
    case Step::Extrempunkte:
      extreme_points_step(out, solution.extrema);
      return;
    case Step::Monotonie:
      monotonicity_step(out, solution.monotonicity);
      return;
    case Step::Wendepunkt:
      inflection_step(out, solution.inflection);
      return;
    case Step::Wertebereich:
      value_range_step(out, solution.range);
      return;
    case Step::Wertetabelle:
      value_table_step(out, solution.value_table);
      return;
  }
}

// The steps whose facts need long arithmetic, each with a short note that it is left out.
void cut_steps(Markup& out, const Solution& solution) {
  for (const Step step : kSteps) {
    switch (step) {
      case Step::Definitionsbereich:
      case Step::Symmetrie:
      case Step::Unendlich:
      case Step::Ableitungen:
        write_step(out, step, solution);
        continue;
      case Step::Achsen:
        open_step(out, step);
        intercept_paragraph(out, solution.axes);
        out.element("p", {{"class", "note"}}, "Die Nullstellen sind nicht berechnet.").line();
        close_step(out);
        continue;
      case Step::Extrempunkte:
      case Step::Monotonie:
      case Step::Wendepunkt:
      case Step::Wertebereich:
      case Step::Wertetabelle:
        break;
    }
    open_step(out, step);
    out.element("p", {{"class", "note"}}, "Nicht berechnet.").line();
    close_step(out);
  }
}

// Every step, each with a short note why it has no meaning here.
void not_finite(Markup& out) {
  for (const Step step : kSteps) {
    open_step(out, step);
    out.element("p", {{"class", "note"}}, "Entf\u00e4llt: ein Koeffizient ist unendlich.").line();
    close_step(out);
  }
}

// What "=" and "≈" say in the solution's digits, and where the solution writes a comma, that
// the input takes a point.
void legend(Markup& out, const Solution& solution) {
  static constexpr const char* kWords[] = {"zwei", "drei", "vier", "f\u00fcnf", "sechs"};
  const int digits = solution.settings.digits;
  out.open("p", {{"class", "legend"}})
      .text({"Gerechnet wird exakt mit den eingegebenen Zahlen. Nach \u201e=\u201c stehen "
             "exakte Zahlen, nach \u201e\u2248\u201c gerundete: auf ",
             kWords[digits - 2], " Nachkommastellen"});
  if (solution.more_digits) out.text(" (auf zwei stimmten zwei verschiedene Punkte \u00fcberein)");
  out.text({", ab 10\u2079 auf ", kWords[(digits < 6 ? digits + 1 : 6) - 2],
            " g\u00fcltige Ziffern, sehr kleine mit zwei g\u00fcltigen Ziffern."});
  if (solution.settings.separator == Settings::Separator::Comma) {
    out.text(
        " Eingegeben werden Dezimalzahlen mit Punkt, wie das Programm sie liest (4.5); die "
        "L\u00f6sung schreibt sie mit Komma, wie das Heft (4,5).");
  }
  out.close("p").line();
}

}  // namespace

std::string discussion_html(const Solution& solution) {
  Markup out;
  out.start("section").attribute("id", "discussion");
  out.attribute("aria-labelledby", "discussion-title");
  if (solution.finite) out.attribute("data-coefficients", solution.coefficients);
  out.finish().line().element("h2", {{"id", "discussion-title"}}, "Kurvendiskussion").line();
  if (!solution.finite) {
    out.element("p", {{"class", "note"}},
                "Ein Koeffizient ist zu gro\u00df f\u00fcr eine Gleitkommazahl und wurde als "
                "unendlich gelesen: f ist keine reelle Funktion, eine Kurvendiskussion ist "
                "nicht m\u00f6glich.")
        .line();
    not_finite(out);
    out.close("section").line();
    return out.str();
  }
  const Formula f = formula_of(solution.function);
  out.open("p", {{"class", "function"}})
      .text({"$f(x) ", relation_sign(f.exact), f.text, "$"})
      .close("p")
      .line();
  legend(out, solution);
  if (solution.cut) {
    out.element("p", {{"class", "note"}, {"data-exact", "zu-aufwendig"}},
                "Die Koeffizienten liegen so weit auseinander, dass die exakte Rechnung hier "
                "zu lange dauern w\u00fcrde: Gezeigt wird nur, was ohne sie sicher ist.")
        .line();
    cut_steps(out, solution);
    out.close("section").line();
    return out.str();
  }
  near_fraction_note(out, solution.near_fractions);
  report_note(out, solution.report_note);
  for (const Step step : kSteps) write_step(out, step, solution);
  out.close("section").line();
  return out.str();
}

}  // namespace kurve

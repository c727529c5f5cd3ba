// The one note on the report: where its floating-point arithmetic printed other digits or
// decided otherwise than f as typed, said once and plainly, before the steps.
#include "discussion/writing.hpp"

namespace kurve {
namespace {

std::string_view kind_noun(ReportNoteSolution::Kind kind) {
  switch (kind) {
    case ReportNoteSolution::Kind::Minimum:
      return "Tiefpunkt";
    case ReportNoteSolution::Kind::Maximum:
      return "Hochpunkt";
    case ReportNoteSolution::Kind::Saddle:
      break;
  }
  return "Sattelpunkt";
}

// "T1(0.000000 | 1000000000000000.000000)", the report's digits as it prints them; where it
// printed inf or nan, only that it could not.
void report_point(Markup& out, const PrintedPoint& p) {
  if (!p.printable) {
    out.text({p.name, " (ohne darstellbare Zahlen)"});
    return;
  }
  out.text({"$", p.name, "(", p.x, " | ", p.y, ")$"});
}

// "T ≈ (−0.5 | 7.5·10¹⁴)", "T(2/3 | 1/3) ≈ (…)": the true point, as the steps below write it.
void true_point(Markup& out, const NamedPoint& p) {
  out.text("$");
  exact_point(out, p.name, p.x, p.y);
  out.text("$");
}

std::string_view how_many(int count) {
  return count == 0 ? "keine" : (count == 1 ? "eine" : "zwei");
}

}  // namespace

void report_note(Markup& out, const ReportNoteSolution& s) {
  if (!s.shown) return;
  out.open("p", {{"class", "note"}, {"data-report", "abweichend"}})
      .text("Der Bericht oben rechnet mit Gleitkommazahlen: ");
  bool first = true;
  const auto next = [&] {
    if (!first) out.text("; ");
    first = false;
  };
  if (s.counts) {
    next();
    out.text({"er findet ", how_many(s.counts->found), " Stelle", s.counts->found == 1 ? "" : "n",
              " mit $f\u2032(x) = 0$, f hat ", how_many(s.counts->has)});
  }
  using What = ReportNoteSolution::Difference::What;
  for (const ReportNoteSolution::Difference& d : s.points) {
    next();
    if (d.what == What::Undecided) {
      out.text({"wo er \u201enicht moeglich\u201c schreibt, hat f den ", kind_noun(d.truth), " "});
      true_point(out, d.point);
      continue;
    }
    out.text({"sein ", kind_noun(d.reported), " "});
    report_point(out, d.report);
    if (d.what == What::Kind) {
      out.text({" ist ein ", kind_noun(d.truth), " "});
    } else {
      out.text(" liegt exakt gerechnet bei ");
    }
    true_point(out, d.point);
  }
  if (s.inflection) {
    next();
    out.text("sein Wendepunkt ");
    report_point(out, s.inflection->report);
    out.text(" liegt exakt gerechnet bei ");
    true_point(out, s.inflection->point);
  }
  out.text(". Die Kurvendiskussion rechnet exakt mit den eingegebenen Zahlen.").close("p").line();
}

}  // namespace kurve

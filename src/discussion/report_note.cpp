// The one note on the report: where its floating-point arithmetic printed other digits or
// decided otherwise than f as typed, said once and plainly, before the steps.
#include <cmath>
#include <string>

#include "discussion/writing.hpp"

namespace kurve {
namespace {

// The report's own name of a point: "T1", "H", as it prints it.
std::string report_name(const ReportPoint& p) {
  const std::string letter = p.kind == PointKind::Minimum ? "T" : "H";
  return letter + (p.number == 0 ? "" : std::to_string(p.number));
}

std::string_view kind_noun(PointKind kind) {
  switch (kind) {
    case PointKind::Minimum:
      return "Tiefpunkt";
    case PointKind::Maximum:
      return "Hochpunkt";
    case PointKind::Undecided:
      break;
  }
  return "Sattelpunkt";
}

// "T1(0.000000 | 1000000000000000.000000)", the report's digits as it prints them; where it
// printed inf or nan, only that it could not.
void report_point(Markup& out, std::string_view name, Point p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
    out.text({name, " (ohne darstellbare Zahlen)"});
    return;
  }
  out.text({name, "(", printed_number(p.x, false).data(), " | ", printed_number(p.y, false).data(),
            ")"});
}

// "T ≈ (−0.5 | 7.5·10¹⁴)", "T(2/3 | 1/3) ≈ (…)": the true point, as the steps below write it.
void true_point(Markup& out, const ExaminedPoint& p) {
  const std::string_view letter = p.kind == PointKind::Minimum   ? "T"
                                  : p.kind == PointKind::Maximum ? "H"
                                                                 : "S";
  exact_point(out, letter, p.x, p.y);
}

std::string_view how_many(std::size_t count) {
  return count == 0 ? "keine" : (count == 1 ? "eine" : "zwei");
}

}  // namespace

void report_note(Markup& out, const Facts& facts) {
  const ReportCheck& check = facts.exam.report;
  if (check.right()) return;
  out.open("p", {{"class", "note"}, {"data-report", "abweichend"}})
      .text("Der Bericht oben rechnet mit Gleitkommazahlen: ");
  bool first = true;
  const auto next = [&] {
    if (!first) out.text("; ");
    first = false;
  };
  if (!check.count_right) {
    next();
    out.text({"er findet ", how_many(check.lines.size()), " Stelle",
              check.lines.size() == 1 ? "" : "n", " mit f\u2032(x) = 0, f hat ",
              how_many(facts.exam.points.size())});
  }
  for (const ReportLine& line : check.lines) {
    if (!line.truth || (line.kind_right && line.digits_right)) continue;
    const ExaminedPoint& truth = facts.exam.points[*line.truth];
    next();
    if (line.report.kind == PointKind::Undecided) {
      out.text(
          {"wo er \u201enicht moeglich\u201c schreibt, hat f den ", kind_noun(truth.kind), " "});
      true_point(out, truth);
      continue;
    }
    out.text({"sein ", kind_noun(line.report.kind), " "});
    report_point(out, report_name(line.report), line.report.point);
    if (!line.kind_right) {
      out.text({" ist ein ", kind_noun(truth.kind), " "});
    } else {
      out.text(" liegt exakt gerechnet bei ");
    }
    true_point(out, truth);
  }
  if (!check.inflection_right) {
    next();
    out.text("sein Wendepunkt ");
    report_point(out, "W", facts.analysis.inflection.w);
    out.text(" liegt exakt gerechnet bei ");
    exact_point(out, "W", facts.exam.inflection_x, facts.exam.inflection_y);
  }
  out.text(". Die Kurvendiskussion rechnet exakt mit den eingegebenen Zahlen.").close("p").line();
}

}  // namespace kurve

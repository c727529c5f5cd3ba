// The description: the window's ends rounded as the report rounds, and each point's kind,
// name and place.
#include "graph/graph_description.hpp"

#include "solution/showing.hpp"

namespace kurve {
namespace {

// " Tiefpunkt T1 bei x = 1 und y = −2.", " Nullstelle N1 bei x ≈ −1.732051."
void say_where(Markup& out, const MarkedPoint& p) {
  out.text({" ", kind_words(p.kind), " "});
  if (p.kind != MarkKind::Intercept) out.text({p.name, " "});
  out.text({"bei ", p.where, "."});
}

}  // namespace

void description(Markup& out, const PlotWindow& window, const MarkedPoints& marked) {
  // The window's ends are the graph's own doubles, not typed: rounded as the report rounds.
  const auto end = [](double value) { return exact_number(Rational::of(value)).text(); };
  out.open("desc").text({"Die Kurve von f f\u00fcr x von ", end(window.x_min)});
  out.text({" bis ", end(window.x_max), ", y von "});
  out.text({end(window.y_min), " bis ", end(window.y_max), "."});
  if (marked.count == 0) out.text(" Kein Punkt ist markiert.");
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (!window.left_out[i]) say_where(out, marked.points[i]);
  }
  bool away = false;
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (!window.left_out[i]) continue;
    if (!away) out.text(" Nicht im Bild, weit von den \u00fcbrigen Punkten:");
    away = true;
    say_where(out, marked.points[i]);
  }
  out.close("desc").line();
}

}  // namespace kurve

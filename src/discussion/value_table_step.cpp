// The table of values the graph is drawn from: x in its steps over the drawing's interval, and
// f(x) below each.
#include "discussion/writing.hpp"

namespace kurve {

void value_table_step(Markup& out, const ValueTableSolution& s) {
  open_step(out, Step::Wertetabelle);
  if (!s.drawn) {
    out.element("p", {{"class", "note"}},
                "Der Graph l\u00e4sst sich nicht auf Karopapier zeichnen: keine Wertetabelle.")
        .line();
    close_step(out);
    return;
  }
  out.open("p").text("Zum Zeichnen des Graphen im Intervall [");
  value(out, s.from);
  out.text("; ");
  value(out, s.to);
  out.text("], in Schritten von ");
  value(out, s.step);
  out.text(":").close("p").line();
  out.open("table", {{"class", "value-table"}}).line();
  for (const bool values : {false, true}) {
    out.open("tr").element("th", {{"scope", "row"}}, values ? "f(x)" : "x");
    for (std::size_t i = 0; i < s.x.size(); ++i) {
      if (values) {
        out.open("td", {{"data-x", s.x[i].data}, {"data-y", s.y[i].data}});
      } else {
        out.open("td");
      }
      value(out, values ? s.y[i] : s.x[i]);
      out.close("td");
    }
    out.close("tr").line();
  }
  out.close("table").line();
  close_step(out);
}

}  // namespace kurve

// The graph described for screen readers, in the page's words.
#pragma once

#include "graph/marked_points.hpp"
#include "graph/plot_window.hpp"
#include "markup/markup.hpp"

namespace kurve {

// <desc>: the window, then where each point in it lies, then those left out:
//   "Die Kurve von f für x von −2.732051 bis 2.732051, y von −4.960000 bis 4.960000. Hochpunkt H2
//   bei x = −1 und y = 2. …", and for a point left out "… Nicht im Bild, weit von den übrigen
//   Punkten: Nullstelle N1 bei x ≈ −10.099997 und y = 0." (x³ − 3x + 1000)
void description(Markup& out, const PlotWindow& window, const MarkedPoints& marked);

}  // namespace kurve

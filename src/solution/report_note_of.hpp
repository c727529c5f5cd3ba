// The builder of the note on the report.
#pragma once

#include "facts/examination.hpp"
#include "report/analysis.hpp"
#include "solution/report_note.hpp"

namespace kurve {

// From the examination's check of the report (Examination::report) and the report's own W.
//   x^3 - 3x -> not shown
//   0.27x + 0.9x² + x³ -> the report's Tiefpunkt T(-0.300000 | -0.027000) is a Sattelpunkt
//   S(−0.3 | −0.027)
ReportNoteSolution report_note_of(const Analysis& analysis, const Examination& e);

}  // namespace kurve

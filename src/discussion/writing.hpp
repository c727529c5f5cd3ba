// What every step of the discussion writes with: the facts it reads, paragraphs, numbers and
// points set as a textbook sets them, and a step's section.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "discussion/steps.hpp"
#include "markup/exact_form_text.hpp"
#include "markup/formula_text.hpp"
#include "markup/markup.hpp"
#include "solution/pieces.hpp"
#include "solution/solution.hpp"

namespace kurve {

using Pieces = std::initializer_list<std::string_view>;

inline constexpr std::string_view kSubscripts[] = {"\u2081", "\u2082", "\u2083"};
inline constexpr std::string_view kApprox = "\u2248 ";

void paragraph(Markup& out, Pieces pieces);
void item(Markup& out, Pieces pieces);

// A number after a relation or a bound: "≈ 1.732051" when rounded, "1.5" when exact.
void number(Markup& out, const ShownNumber& n);

// "T₁(1 | −2)"; "T₁ ≈ (1.162278 | 0.094306)" when both are rounded; "T₁(1 | ≈ 0.333333)".
void point(Markup& out, std::string_view name, const ShownNumber& x, const ShownNumber& y);

// A point the page's data names: an element with data-name, data-x and data-y, the digits
// rounded as the report rounds, holding the point as point() writes it.
void named_point(Markup& out, const NamedPoint& p);

// name="(2+sqrt(7))/3", the value in calculator syntax, where it is a fraction or a surd; in
// an element begun with start().
void exact_attributes(Markup& out, std::string_view name, const ShownValue& value);

// v where it stands alone: "2", "2/3" and "−√3" as MathML, "≈ 1.324718".
void value(Markup& out, const ShownValue& v);

// v after its name: "= 2", "= 2/3 ≈ 0.666667", "= −√3 ≈ −1.732051", "≈ 1.324718".
void is_value(Markup& out, const ShownValue& v);

// "T(1 | −2)", "N₁(1 − √3 | 0) ≈ (−0.732051 | 0)", "W(2/3 | −7/27) ≈ (0.666667 | −0.259259)",
// "N₁(≈ 1.324718 | 0)".
void exact_point(Markup& out, std::string_view name, const ShownValue& x, const ShownValue& y);

// A polynomial with exact coefficients as a textbook sets it, fractions as MathML:
// "−7/3x + 35/27", "x² − 2x + 1"; terms in descending powers, those of 0 left out.
void write_formula(Markup& out, const std::vector<ShownTerm>& terms);

// A place's name: "x₁" as it is, "x_T" as x with the subscript T.
void place_name(Markup& out, std::string_view name);

// The pieces of a working line (solution/pieces.hpp), as a solution sheet writes them.
void write_argument(Markup& out, const Argument& argument);
void write_substitution(Markup& out, const Substitution& s);
void write_worked_value(Markup& out, const WorkedValue& w);
void write_linear_working(Markup& out, const LinearWorking& w);
void write_test_value(Markup& out, const TestValue& t);
// (x − r), (x + 2), (x − 0.5), (x − 1/3).
void linear_factor(Markup& out, const LinearFactor& factor);

// "T₁", or "T" for the only one (number 0).
std::string numbered(std::string_view letter, int number);

// The step's <section> with its data-step and any data of its own, and its heading.
void open_step(Markup& out, Step step, std::initializer_list<Attribute> data = {});
void close_step(Markup& out);

// Where the report's digits or decisions differ from f's own: one note, or nothing.
void report_note(Markup& out, const ReportNoteSolution& s);

// Where a coefficient is a rounded fraction, 0.333333 for 1/3: one note, or nothing.
void near_fraction_note(Markup& out, const NearFractionNote& s);

// The steps, one writer each, in the order of kSteps.
void definition_step(Markup& out);
void symmetry_step(Markup& out, const SymmetrySolution& s);
void limits_step(Markup& out, const LimitsSolution& s);
void axes_step(Markup& out, const AxesSolution& s);
// The axes step's first paragraph: Sy, which needs only a0.
void intercept_paragraph(Markup& out, const AxesSolution& s);
void derivatives_step(Markup& out, const DerivativesSolution& s);
void extreme_points_step(Markup& out, const ExtremaSolution& s);
void monotonicity_step(Markup& out, const MonotonicitySolution& s);
void inflection_step(Markup& out, const InflectionSolution& s);
void value_range_step(Markup& out, const RangeSolution& s);
// The table of values over the interval the graph is drawn in.
void value_table_step(Markup& out, const ValueTableSolution& s);

}  // namespace kurve

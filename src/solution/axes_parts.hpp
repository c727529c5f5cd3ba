// The builders of the axes step's parts (solution/axes.hpp), each in the file of its idea:
// the rational zero's trials and the whole equation (zero_trials.cpp), the Polynomdivision
// and the factored form (zero_division.cpp), the zero list (zero_list.cpp), the enclosures
// and the checks of the rounded digits (zero_checks.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "exact/rational.hpp"
#include "facts/examination.hpp"
#include "solution/axes.hpp"

namespace kurve {

// c[top] x^top + … + c[0] as a formula's terms, descending.
std::vector<ShownTerm> terms_of(const Rational* c, int top);

// r as the value it is: its digits, or its form where that is short.
ShownValue shown_of(const Rational& r);

// The same of whole numbers with all their digits, however many (whole_value): the whole
// equation's, its quotient's.
std::vector<ShownTerm> whole_terms(const Rational* c, int top);

// A rational zero or candidate in one notation for the whole step: its digits where they are
// its whole value (0.5, not 1/2; a whole number with all of them), else its fraction, however
// long (1/1999999): its parts divide the equation's own numbers, and a zero divided by cannot
// stand rounded.
ShownValue division_value(const Rational& r);

// (x − r), (x + 2).
LinearFactor linear_factor_of(const Rational& r);

// The name of the zero at index i among several: "N₁".
std::string zero_name(std::size_t i);

// The name of the zero at index i of count in the text: N where it is the only one, else N₁…
// (zero_point_name, as the graph names it).
std::string listed_zero_name(std::size_t i, std::size_t count);

// The index of f's double zero among e.zeros.zeros, the extreme point on the x-axis; none
// where f has none.
std::optional<std::size_t> double_zero_index(const Examination& e);

// The index of the zero found first (by trying, or 0 where x is factored out) among the listed
// zeros, and the indices of the rest's two solutions in line, as the zero list numbers them,
// so that the text's x₂ is the list's N₂: the rest's distinct zeros by their own indices, a
// double or no solution by those the found zero leaves (a single zero, N, leaves x₁ and x₂,₃).
//   −2, 1, 3, found 1 -> x₂ = 1, x₁,₃     −2 and 1 (double), found 1 -> x₂ = 1, x₁,₂
int found_zero_index(const std::vector<Zero>& zeros, const Rational& found, PqLine& line);

// The trials of e.zero_working (Division and Approximated).
TrialWorking trials_of(const Examination& e);

// The Polynomdivision of e.zero_working and its quotient solved (Division).
DivisionWorking division_of(const ZeroWorking& w);

// The sign changes of e.zero_working (Approximated).
std::vector<SignChange> enclosures_of(const ZeroWorking& w);

// The first halvings of the first zero enclosed by a sign change of f, filled into b as
// default-constructed; no rows where no zero is.
void bisection_of(const ExactPolynomial& f, const std::vector<ZeroEnclosure>& enclosures,
                  Bisection& b);

// The zero list of e.zeros, with the zeros alike, the check of the rounded ones and those on
// their cell's edge.
void zero_list_of(const Examination& e, AxesSolution& s);

// The check of the listed zeros s.zeros, zeros[i] rounded as rounded[i], against f: s.check
// and s.edges.
void digit_checks_of(const ExactPolynomial& f, const std::vector<Zero>& zeros,
                     const std::vector<RoundedReal>& rounded, AxesSolution& s);

}  // namespace kurve

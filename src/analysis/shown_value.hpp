// Which value the discussion shows for a number, as the examination decides it: the
// report's own digits where they are right to show, else the exact value, rounded as the
// report rounds. The markup turns it into text; the analysis never writes.
#pragma once

#include <optional>
#include <utility>

#include "analysis/exact_real.hpp"

namespace kurve {

struct ShownValue {
  enum class Source {
    Report,    // the report's double with its six decimals; exact when they are its value
    Small,     // the same, but two significant digits where six decimals would show 0.000000
    Fraction,  // an exact fraction, two significant digits where six decimals show none
    Rounded,   // an exact real, rounded to six decimals as the report rounds
    Unknown,   // the report printed inf or nan, and no exact value is known either
  };
  Source source = Source::Unknown;
  double printed = 0.0;              // Report, Small
  bool exact = false;                // Report, Small: the printed digits are the whole value
  std::optional<Rational> fraction;  // Fraction
  std::optional<ExactReal> real;     // Rounded

  static ShownValue report(double printed, bool exact) {
    return {Source::Report, printed, exact, {}, {}};
  }
  static ShownValue small(double printed, bool exact) {
    return {Source::Small, printed, exact, {}, {}};
  }
  static ShownValue of(Rational value) {
    return {Source::Fraction, 0.0, true, std::move(value), {}};
  }
  static ShownValue rounded(ExactReal value) {
    return {Source::Rounded, 0.0, false, {}, std::move(value)};
  }
  static ShownValue unknown() { return {}; }
};

}  // namespace kurve

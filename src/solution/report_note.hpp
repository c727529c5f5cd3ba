// The note on the report as the model solution says it: where the report's floating-point
// arithmetic printed other digits or decided otherwise than f as typed, each difference in
// the report's order, with the report's names and digits as it printed them and f's true
// points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solution/pieces.hpp"

namespace kurve {

// A point as the report printed it.
struct PrintedPoint {
  std::string name;        // the report's own: "T1", "H", "W"
  bool printable = false;  // it printed numbers, not inf or nan
  std::string x;           // its digits as printed: "-5000000000.000000", where printable
  std::string y;
};

struct ReportNoteSolution {
  // A stationary point's kind, as the note names it: Tiefpunkt, Hochpunkt, Sattelpunkt.
  enum class Kind { Minimum, Maximum, Saddle };
  // The number of places with f′(x) = 0, where the report's is not f's.
  struct Counts {
    int found = 0;  // by the report
    int has = 0;    // by f
  };
  // One of the report's stationary points that f does not have as printed.
  struct Difference {
    enum class What {
      Undecided,  // the report wrote "nicht moeglich" where f decides
      Kind,       // the report's kind is not f's
      Digits,     // the kind is right, the digits are not f's rounded
    };
    What what = What::Digits;
    Kind reported = Kind::Saddle;  // the report's kind, where it decided
    PrintedPoint report;
    Kind truth = Kind::Saddle;  // f's kind there
    NamedPoint point;           // f's point there, named "T", "H" or "S" in the text
  };
  // W as the report printed it and as it is, where the digits differ.
  struct Inflection {
    PrintedPoint report;
    NamedPoint point;
  };
  bool shown = false;  // something differs: the note stands, in this order
  std::optional<Counts> counts;
  std::vector<Difference> points;
  std::optional<Inflection> inflection;
};

}  // namespace kurve

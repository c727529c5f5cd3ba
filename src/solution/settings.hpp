// The choices a class makes for how its solutions are written, one record the solution is
// built from: adding a choice is one field here and the cases that read it. Its default is
// the report's notation, a point and six decimals, with the page's methods; the page's own
// way, the comma and two decimals, is kPageSettings (dialogue/page_request.hpp).
#pragma once

namespace kurve {

struct Settings {
  // The decimal separator of the solution's numbers (the report's stay the console's).
  enum class Separator { Point, Comma };
  Separator separator = Separator::Point;
  // Digits after the separator for a rounded number: 6, as the report has them.
  int digits = 6;
  // How a quadratic equation is solved.
  enum class Quadratic { Pq, Abc };
  Quadratic quadratic = Quadratic::Pq;
  // How a cubic is divided by its linear factor once a zero is found.
  enum class Division { Polynomdivision, Horner };
  Division division = Division::Polynomdivision;
  // The sufficient condition for an extreme point.
  enum class Sufficient { SecondDerivative, SignChange };
  Sufficient sufficient = Sufficient::SecondDerivative;
};

}  // namespace kurve

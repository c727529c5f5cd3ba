// A number as it will stand in the model solution: its digits, its exact form where the text
// shows one, and what may be written of it, decided once by one policy for "short enough to
// write exactly" (solution/exactness.hpp). No exact number is left in it: the writers read
// only this.
#pragma once

#include <optional>
#include <string>

#include "markup/number_text.hpp"
#include "markup/shown_form.hpp"

namespace kurve {

struct ShownValue {
  // The digits as the text shows them: "= 1.5", "≈ 0.333333", "≈ 1.23457·10²⁰⁰".
  ShownNumber number;
  // The exact form, where one is known (a fraction or a surd of whole numbers that are not
  // too long to simplify), for the page's data and for the text where it shows it.
  std::optional<ShownForm> form;
  // The text writes the form, as a textbook does (2/3, (2 + √7)/3): short enough to read, and
  // not a finite decimal that its digits give in full.
  bool shows_form = false;
  bool zero = false;            // exactly 0
  bool whole_digits = false;    // the digits are its whole value (six decimals, or all of them)
  bool writes_exactly = false;  // it can stand after "=": its form shown, or its digits whole
  bool works_exactly = false;   // the same for the numbers of a working line
  bool short_argument = false;  // short enough to be put into a function as it is: f(0.5)
  bool has_root = false;        // its form has a root: 1 − √3
  bool negative = false;        // below 0
  bool scientific = false;      // its digits are written with a power of ten
  std::string data;             // its digits as the page's data: "-1.732051", "1.00000e200"
};

}  // namespace kurve

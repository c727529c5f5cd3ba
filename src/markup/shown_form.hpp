// An exact form as it will stand, in plain parts: (whole + root_factor·√radicand)/denominator
// with each part's digits and sign, simplified already (exact_form), so that the page's
// writers set 2/3, 2√3 and (2 ± √7)/3 without knowing the numbers behind them.
#pragma once

#include <string>

namespace kurve {

struct ShownForm {
  int whole_sign = 0;       // of the part without a root: 2 in (2 + √7)/3; 0 where none
  std::string whole = "0";  // its digits, without a sign
  int root_sign = 0;        // of the root's term: −1 in 1 − √3; 0 for a form without a root
  std::string root_factor;  // the root's factor's digits: "1" in 1 − √3
  std::string radicand;     // under the root, above 1 where there is a root
  std::string denominator = "1";  // above 0; "1" for a form without a fraction bar
  int bits = 0;  // the largest number of bits of the four parts: how long it would be to write

  bool has_root() const { return root_sign != 0; }
  int bit_length() const { return bits; }
  // The same form of the opposite number: −(2 + √7)/3.
  ShownForm negated() const {
    ShownForm n = *this;
    n.whole_sign = -whole_sign;
    n.root_sign = -root_sign;
    return n;
  }
};

}  // namespace kurve

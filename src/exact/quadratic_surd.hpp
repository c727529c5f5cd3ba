// Numbers of Q(√v): (a + b·√v) / w with whole a, b, v, w, as the p-q formula and the zeros
// of f′ give them. A type with its own arithmetic and sign, so that no caller builds one by
// hand or decides its sign by squaring.
#pragma once

#include <optional>

#include "exact/enclosure.hpp"
#include "exact/rational.hpp"

namespace kurve {

// (a + b·√v) / w with v >= 0 and w > 0. Not reduced: a, b and w may share a factor, which
// exact_form takes out where the number is written; its arithmetic multiplies out what it
// combines, and a sum or a product of two takes two of the same v.
class QuadraticSurd {
 public:
  QuadraticSurd() = default;  // 0, as (0 + 0·√0) / 1
  // (a + b·√v) / w, a negative w's sign moved into a and b; v < 0 and w = 0 stop
  // (exact_stop).
  //   1, 1, 3, 2 -> (1 + √3)/2     1, 1, 3, -2 -> (−1 − √3)/2
  QuadraticSurd(BigInteger a, BigInteger b, BigInteger v, BigInteger w);
  // a + b·√v for fractions a and b, over the product of their denominators; v < 0 stops.
  //   1/2, 1/3, 5 -> (3 + 2·√5)/6     0, 1/2, 20 -> (0 + 1·√20)/2
  QuadraticSurd(const Rational& a, const Rational& b, BigInteger v);
  // a + √r for fractions a and r, r >= 0 (r < 0 stops): √(n/d) is √(n d) / d.
  //   1/2, 5/4 -> (4 + 2·√20)/8     0, 3 -> (0 + 1·√3)/1
  static QuadraticSurd plus_root(const Rational& a, const Rational& r);

  const BigInteger& a() const { return a_; }
  const BigInteger& b() const { return b_; }
  const BigInteger& v() const { return v_; }  // at least 0
  const BigInteger& w() const { return w_; }  // above 0

  // The sign, exactly: the bounds of the parts decide where they can, squares where not.
  //   (1 − √3)/2 -> −1     (2 − √4)/1 -> 0
  int sign() const;
  // The number as a fraction where it is one: b = 0, or v a whole square.
  //   (2 + 3·√4)/4 -> 2     (1 + √3)/2 -> none
  std::optional<Rational> as_fraction() const;
  // About the value, for first guesses and for drawing, never for a decision.
  double approximate() const;

  friend QuadraticSurd operator-(const QuadraticSurd& s);
  friend QuadraticSurd operator+(const QuadraticSurd& s, const Rational& r);
  friend QuadraticSurd operator-(const QuadraticSurd& s, const Rational& r);
  friend QuadraticSurd operator*(const QuadraticSurd& s, const Rational& r);
  // Of two with the same v (or where one has b = 0), as the tests' build asserts.
  //   (1 + √3)/2 · (1 − √3)/2 -> (−2 + 0·√3)/4
  friend QuadraticSurd operator+(const QuadraticSurd& s, const QuadraticSurd& t);
  friend QuadraticSurd operator-(const QuadraticSurd& s, const QuadraticSurd& t);
  friend QuadraticSurd operator*(const QuadraticSurd& s, const QuadraticSurd& t);

 private:
  // For parts that keep the invariants already: v >= 0, w > 0.
  enum Checked { kChecked };
  QuadraticSurd(BigInteger a, BigInteger b, BigInteger v, BigInteger w, Checked)
      : a_(std::move(a)), b_(std::move(b)), v_(std::move(v)), w_(std::move(w)) {}
  // s + t or s - t.
  static QuadraticSurd sum(const QuadraticSurd& s, const QuadraticSurd& t, bool subtract);
  // The v of a sum or product of s and t.
  static const BigInteger& common_radicand(const QuadraticSurd& s, const QuadraticSurd& t);

  BigInteger a_;
  BigInteger b_;
  BigInteger v_;
  BigInteger w_{1};
};

// The sign of x + y·√v, v >= 0, exactly: by comparing x² with y²·v where the signs of x and
// y differ.
//   1, -1, 3 -> −1     2, -1, 4 -> 0
int sign_of_sum_with_root(const BigInteger& x, const BigInteger& y, const BigInteger& v);
// The same where the bounds of x, y and v prove it; none where they do not.
std::optional<int> known_sign_of_sum_with_root(const Enclosure& x, const Enclosure& y,
                                               const Enclosure& v);

}  // namespace kurve

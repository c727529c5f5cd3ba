// Whole numbers of any size, for deciding signs exactly: every finite double is an integer
// times a power of two, so sums and products of them are whole numbers once scaled.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "exact/limbs.hpp"

namespace kurve {

struct Division;

// A signed whole number. Only what exact sign decisions need: sums, differences, products,
// shifts, powers of ten, and its decimal digits. Sizes grow as needed: the products the
// curve discussion forms of doubles from 2^-1074 to 2^1024 reach some 17,000 bits. Each
// entry asserts its preconditions; the tests' build keeps the assertions. A number that
// cannot be (a division by 0, the root of a negative number) stops the program in every
// build (exact_stop).
class BigInteger {
 public:
  BigInteger() = default;
  // cppcheck-suppress noExplicitConstructor
  BigInteger(std::int64_t value);  // NOLINT(google-explicit-constructor): a number is a number
  // Out of line: in the page, copying the limbs inline at every use would cost the program
  // tens of kilobytes.
  BigInteger(const BigInteger& other);
  BigInteger(BigInteger&& other) noexcept;
  BigInteger& operator=(const BigInteger& other);
  BigInteger& operator=(BigInteger&& other) noexcept;
  ~BigInteger();

  // mantissa * 2^shift; shift >= 0.
  static BigInteger shifted(std::uint64_t mantissa, int shift);
  // 10^exponent; exponent >= 0.
  static BigInteger power_of_ten(int exponent);
  // A magnitude of one word, as one allocation of the limbs it needs.
  static BigInteger of_word(std::uint64_t magnitude);

  int sign() const { return limbs_.empty() ? 0 : (negative_ ? -1 : 1); }
  bool is_zero() const { return limbs_.empty(); }
  // The number of bits of |this|; 0 for zero.
  int bit_length() const;
  // |this| = sum of limb(i) * 2^(32 i) over i below limb_count(); limb(i) is 0 from there on.
  std::size_t limb_count() const { return limbs_.size(); }
  std::uint32_t limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }

  BigInteger operator-() const;
  // |this| / 2^bits rounded down, with this's sign; bits >= 0.
  BigInteger shifted_right(int bits) const;
  // this * 2^bits; bits >= 0.
  BigInteger shifted_left(int bits) const;
  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b) = default;
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

  // About this / 2^scale as a double (an infinity of its sign beyond the doubles): for
  // first guesses only, never for a decision.
  double approximate(int scale = 0) const;

  // The decimal digits of |this|, "0" for zero.
  std::string magnitude_digits() const;

  // n / d truncated toward zero, as C++ divides int: the remainder has n's sign (or is 0)
  // and |remainder| < |d|, so n == d * quotient + remainder. d = 0 stops (exact_stop).
  //   7, 2 -> 3 rest 1;  -7, 2 -> -3 rest -1;  7, -2 -> -3 rest 1
  friend Division divide(const BigInteger& n, const BigInteger& d);
  // The greatest common divisor of |a| and |b|, never negative; gcd(0, 0) = 0.
  //   -12, 18 -> 6;  0, -5 -> 5
  friend BigInteger gcd(const BigInteger& a, const BigInteger& b);
  friend std::optional<BigInteger> common_factor(const BigInteger& a, const BigInteger& b);
  // The largest whole number whose square is at most n; n < 0 stops (exact_stop).
  //   15 -> 3;  16 -> 4;  0 -> 0
  friend BigInteger floor_square_root(const BigInteger& n);
  // n / d where d divides n (below).
  friend BigInteger whole_quotient(const BigInteger& n, const BigInteger& d);
  // |this| mod divisor, for the trial divisions that need no quotient; divisor 0 stops.
  //   -7, 3 -> 1
  std::uint32_t magnitude_remainder(std::uint32_t divisor) const;

 private:
  // |this| = sum of limbs_[i] * 2^(32 i); no leading zero limb, so zero has none.
  Limbs limbs_;
  bool negative_ = false;  // never for zero

  void trim();
  // a x + b y, not negative, for a and b of opposite signs below 2^32: Lehmer's step.
  static BigInteger combination(std::int64_t a, const BigInteger& x, std::int64_t b,
                                const BigInteger& y);
  // a + b, or a - b where subtract: b's limbs are read, not copied.
  static BigInteger sum(const BigInteger& a, const BigInteger& b, bool subtract);
};

// What divide() gives: n == d * quotient + remainder.
struct Division {
  BigInteger quotient;
  BigInteger remainder;
};

// The friends above, declared where a qualified call (kurve::gcd) finds them too.
Division divide(const BigInteger& n, const BigInteger& d);
BigInteger gcd(const BigInteger& a, const BigInteger& b);
BigInteger floor_square_root(const BigInteger& n);

// gcd(a, b) where it is above 1, the factor to cancel from a fraction a / b; none where a and
// b are coprime, which most of a school function's are: then no number is made for the 1.
//   6, -4 -> 2;  3, 4 -> none;  0, 5 -> 5
std::optional<BigInteger> common_factor(const BigInteger& a, const BigInteger& b);

// |n|, its magnitude.
//   -7 -> 7;  7 -> 7;  0 -> 0
BigInteger absolute(const BigInteger& n);

// n / d where d divides n, as mpz_divexact: the caller knows the remainder is 0, which the
// tests' build asserts; d = 0 stops.
//   -12, 3 -> -4;  12, -4 -> -3
BigInteger whole_quotient(const BigInteger& n, const BigInteger& d);

// n / d rounded down, toward minus infinity (C++ rounds toward 0); d = 0 stops.
//   7, 2 -> 3;  -7, 2 -> -4;  7, -2 -> -4;  -6, 2 -> -3
BigInteger floor_quotient(const BigInteger& n, const BigInteger& d);

// The root of n where n is the square of a whole number, else none (none for n < 0).
//   16 -> 4;  15 -> none;  0 -> 0;  -4 -> none
std::optional<BigInteger> exact_square_root(const BigInteger& n);

}  // namespace kurve

// Whole numbers in base 10^9 for the tests: a second way to exact answers, built apart from
// the program's own (binary limbs, powers of two), so that the two cannot share a mistake.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kurve::test_support {

// Keeps a whole number of any size as a sign and a magnitude cut into chunks of nine decimal
// digits. Results pass through trim(), which leaves zero a single form: no chunks and no minus
// sign. sign(), text() and less_in_magnitude() rely on that form. operator+ settles the sign
// itself and hands the magnitudes to add or subtract, whose results stay untrimmed until it trims
// them.
class DecimalInteger {
 public:
  DecimalInteger() = default;
  explicit DecimalInteger(std::int64_t value) : negative_(value < 0) {
    // Negated as unsigned, since the lowest int64_t has no positive counterpart and negating it as
    // signed would overflow.
    std::uint64_t rest =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    for (; rest != 0; rest /= kBase) digits_.push_back(static_cast<std::uint32_t>(rest % kBase));
    trim();
  }

  // Multiplies step by step from 1, so an exponent of 0 or below gives 1.
  static DecimalInteger power(std::int64_t base, int exponent) {
    DecimalInteger result(1);
    for (int i = 0; i < exponent; ++i) result = result * DecimalInteger(base);
    return result;
  }

  int sign() const { return digits_.empty() ? 0 : (negative_ ? -1 : 1); }

  friend DecimalInteger operator*(const DecimalInteger& a, const DecimalInteger& b) {
    DecimalInteger r;
    if (a.digits_.empty() || b.digits_.empty()) return r;
    std::vector<std::uint64_t> sums(a.digits_.size() + b.digits_.size() + 1, 0);
    for (std::size_t i = 0; i < a.digits_.size(); ++i) {
      for (std::size_t j = 0; j < b.digits_.size(); ++j) {
        sums[i + j] += static_cast<std::uint64_t>(a.digits_[i]) * b.digits_[j];
        // Carry at once: a sum of many products would not fit 64 bits.
        sums[i + j + 1] += sums[i + j] / kBase;
        sums[i + j] %= kBase;
      }
    }
    // The last carry of each row lands one chunk higher without being reduced there, so this pass
    // ensures chunks below kBase before they are narrowed to 32 bits.
    for (std::size_t k = 0; k + 1 < sums.size(); ++k) {
      sums[k + 1] += sums[k] / kBase;
      sums[k] %= kBase;
    }
    for (const std::uint64_t s : sums) r.digits_.push_back(static_cast<std::uint32_t>(s));
    r.negative_ = a.negative_ != b.negative_;
    r.trim();
    return r;
  }

  friend DecimalInteger operator+(const DecimalInteger& a, const DecimalInteger& b) {
    if (a.negative_ == b.negative_) {
      DecimalInteger r = add(a, b);
      r.negative_ = a.negative_;
      r.trim();
      return r;
    }
    // Equal magnitudes count as a_larger, which keeps subtract's precondition; 5 + -7 takes 7 - 5
    // and b's sign, giving -2.
    const bool a_larger = !less_in_magnitude(a, b);
    DecimalInteger r = a_larger ? subtract(a, b) : subtract(b, a);
    r.negative_ = a_larger ? a.negative_ : b.negative_;
    r.trim();
    return r;
  }

  // The number in decimal, "-" before a negative one: -1234567890 -> "-1234567890".
  std::string text() const {
    if (digits_.empty()) return "0";
    std::string text = negative_ ? "-" : "";
    text += std::to_string(digits_.back());
    for (std::size_t i = digits_.size() - 1; i-- > 0;) {
      const std::string chunk = std::to_string(digits_[i]);
      // Chunks below the top one need their leading zeros: 1000000005 is held as 5, 1 and must not
      // print as "15".
      text += std::string(9 - chunk.size(), '0') + chunk;
    }
    return text;
  }

  // The magnitude halved and rounded down, the sign kept: -7 -> -3.
  DecimalInteger halved() const {
    DecimalInteger r = *this;
    std::uint32_t carry = 0;  // the odd unit of the chunk above, worth kBase / 2 here
    // Runs from the top chunk down, as a remainder passes to the chunk below: 1000000001 gives 0
    // on top, then 0 + 500000000.
    for (std::size_t i = r.digits_.size(); i-- > 0;) {
      const std::uint32_t chunk = r.digits_[i];
      r.digits_[i] = chunk / 2 + carry;
      carry = chunk % 2 == 1 ? kBase / 2 : 0;
    }
    r.trim();
    return r;
  }

  DecimalInteger negated() const {
    DecimalInteger r = *this;
    r.negative_ = !negative_;
    // Takes the minus sign off again when the number is zero.
    r.trim();
    return r;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> digits_;  // the lowest first
  bool negative_ = false;

  void trim() {
    while (!digits_.empty() && digits_.back() == 0) digits_.pop_back();
    if (digits_.empty()) negative_ = false;
  }
  // Comparing lengths first is valid only for trimmed numbers; equal lengths are decided from the
  // highest chunk down.
  static bool less_in_magnitude(const DecimalInteger& a, const DecimalInteger& b) {
    if (a.digits_.size() != b.digits_.size()) return a.digits_.size() < b.digits_.size();
    return std::lexicographical_compare(a.digits_.rbegin(), a.digits_.rend(), b.digits_.rbegin(),
                                        b.digits_.rend());
  }
  static DecimalInteger add(const DecimalInteger& a, const DecimalInteger& b) {
    DecimalInteger r;
    std::uint32_t carry = 0;
    // A carry left after the longer number adds one more chunk. The sum is at most 1999999999,
    // which fits 32 bits.
    for (std::size_t i = 0; i < std::max(a.digits_.size(), b.digits_.size()) || carry; ++i) {
      std::uint32_t s = carry + (i < a.digits_.size() ? a.digits_[i] : 0) +
                        (i < b.digits_.size() ? b.digits_[i] : 0);
      carry = s >= kBase ? 1 : 0;
      r.digits_.push_back(s % kBase);
    }
    return r;
  }
  // |a| - |b| for |a| >= |b|.
  static DecimalInteger subtract(const DecimalInteger& a, const DecimalInteger& b) {
    DecimalInteger r;
    std::int64_t borrow = 0;
    // 1000000000 - 1 borrows in the low chunk, giving 999999999, and leaves a 0 on top for the
    // caller to trim.
    for (std::size_t i = 0; i < a.digits_.size(); ++i) {
      std::int64_t d =
          std::int64_t{a.digits_[i]} - borrow - (i < b.digits_.size() ? b.digits_[i] : 0);
      borrow = d < 0 ? 1 : 0;
      r.digits_.push_back(static_cast<std::uint32_t>(d < 0 ? d + kBase : d));
    }
    return r;
  }
};

}  // namespace kurve::test_support

// The textbook's trial of the divisors, and the exact route for coefficients no one factors.
#include "facts/rational_zero.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "exact/exact_real.hpp"
#include "exact/polynomial.hpp"
#include "facts/cubic_formulas.hpp"

namespace kurve {
namespace {

// n as an int64 where |n| < 2^53, which approximate() gives exactly.
std::optional<std::int64_t> short_value(const BigInteger& n) {
  if (n.bit_length() > 53) return std::nullopt;
  return static_cast<std::int64_t>(n.approximate());
}

std::int64_t gcd64(std::int64_t a, std::int64_t b) {
  a = a < 0 ? -a : a;
  b = b < 0 ? -b : b;
  while (b != 0) {
    const std::int64_t rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

// The divisors of n > 0, ascending, by trial up to sqrt(n).
std::vector<std::int64_t> divisors(std::int64_t n) {
  std::vector<std::int64_t> low;
  std::vector<std::int64_t> high;
  for (std::int64_t d = 1; d * d <= n; ++d) {
    if (n % d != 0) continue;
    low.push_back(d);
    if (d * d != n) high.push_back(n / d);
  }
  low.insert(low.end(), high.rbegin(), high.rend());
  return low;
}

// Before a, in the candidates' order: q ascending, then |p|, then + before −.
bool comes_before(const Rational& a, const Rational& b) {
  if (a.denominator() != b.denominator()) return a.denominator() < b.denominator();
  const BigInteger pa = absolute(a.numerator());
  const BigInteger pb = absolute(b.numerator());
  if (pa != pb) return pa < pb;
  return a.sign() > b.sign();
}

// Newton's steps are taken to at least this many bits.
constexpr int kLeastStepBits = 32;

// The small primes for the test modulo l: for an irreducible cubic some third of all primes
// (or two thirds) leave f without a zero, so a few dozen of them almost always prove it.
constexpr std::uint32_t kPrimes[] = {2,  3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,
                                     41, 43,  47,  53,  59,  61,  67,  71,  73,  79,  83,  89,
                                     97, 101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151};

// |n| in chunks of nine decimal digits, the highest first.
std::vector<std::uint32_t> decimal_chunks(const BigInteger& n) {
  const std::string digits = n.magnitude_digits();
  std::vector<std::uint32_t> chunks;
  std::size_t start = 0;
  std::size_t length = digits.size() % 9 == 0 ? 9 : digits.size() % 9;
  while (start < digits.size()) {
    std::uint32_t chunk = 0;
    for (std::size_t i = start; i < start + length; ++i) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    }
    chunks.push_back(chunk);
    start += length;
    length = 9;
  }
  return chunks;
}

std::uint32_t residue(const std::vector<std::uint32_t>& chunks, bool negative, std::uint32_t l) {
  std::uint64_t r = 0;
  for (const std::uint32_t chunk : chunks) r = (r * 1000000000u + chunk) % l;
  return negative && r != 0 ? l - static_cast<std::uint32_t>(r) : static_cast<std::uint32_t>(r);
}

// Whether some prime not dividing c3 leaves f without a zero modulo it: then f has no
// rational zero.
bool no_zero_modulo_a_prime(const Polynomial<BigInteger>& p) {
  std::vector<std::uint32_t> chunks[4];
  for (int i = 0; i < 4; ++i) chunks[i] = decimal_chunks(p.c[i]);
  for (const std::uint32_t l : kPrimes) {
    std::uint64_t c[4];
    for (int i = 0; i < 4; ++i) c[i] = residue(chunks[i], p.c[i].sign() < 0, l);
    if (c[3] == 0) continue;
    bool has_zero = false;
    for (std::uint64_t x = 0; x < l && !has_zero; ++x) {
      has_zero = ((c[3] * x + c[2]) % l * x + c[1]) % l * x % l == (l - c[0]) % l;
    }
    if (!has_zero) return true;
  }
  return false;
}

// About value / slope, rounded away from zero, for a step from y: to as many bits as the step
// can be right, which is about bits(y) − bits(step) where Newton converges (its error is of
// the order of step² / y), so the division stays short while the steps are long. Only where
// to look next: the exact comparison then places the point. Away from zero, so that a step
// below 1 does not stop next to the zero.
BigInteger newton_step(const BigInteger& value, const BigInteger& slope, const BigInteger& y) {
  if (value.is_zero()) return BigInteger(0);
  const int length = value.bit_length() - slope.bit_length();  // of the step, about
  const int precision = std::max(kLeastStepBits, y.bit_length() - length + kLeastStepBits);
  const int slope_shift = std::max(0, slope.bit_length() - precision - 4);
  const int value_shift = slope_shift + std::max(0, length - precision);
  Division step = divide(value.shifted_right(value_shift), slope.shifted_right(slope_shift));
  BigInteger whole_step = std::move(step.quotient);
  if (value_shift > slope_shift) {
    whole_step = whole_step * BigInteger::shifted(1, value_shift - slope_shift);
  }
  if (!step.remainder.is_zero() || value_shift > 0) {
    whole_step = whole_step + BigInteger(value.sign() == slope.sign() ? 1 : -1);
  }
  return whole_step;
}

BigInteger power_of_two(int k) {
  return BigInteger::shifted(1, k);
}

// Whole numbers low < z < high.
struct Bracket {
  BigInteger low;
  BigInteger high;
};

// Moves the bracket's end to t; true where t is z.
bool narrow(const ExactReal& z, const BigInteger& t, Bracket& bracket) {
  const int c = compare(z, Rational(t));
  if (c == 0) return true;
  (c > 0 ? bracket.low : bracket.high) = t;
  return false;
}

// The whole number that z, a zero of g, is, if it is one. First the bit length of |z|, by
// doubling the exponent and halving it back; then Newton's steps, about, in whole numbers,
// each kept only where it lands inside the bracket, with a halving wherever a step has not
// halved the bracket. So the steps are about log(bits) where Newton converges, and never
// more than twice the bits.
std::optional<BigInteger> whole_zero(const ExactReal& z, const Polynomial<BigInteger>& g) {
  const int side = compare(z, Rational{});
  if (side == 0) return BigInteger(0);
  // Whether |z| is above 2^k (1), at it (0) or below it (-1).
  const auto above = [&](int k) {
    const BigInteger t = power_of_two(k);
    return compare(z, Rational(side > 0 ? t : -t)) * side;
  };
  int low_k = -1;  // |z| > 2^low_k, where -1 stands for 0
  int high_k = 1;
  for (int c = above(high_k); c >= 0; c = above(high_k)) {
    if (c == 0) return side > 0 ? power_of_two(high_k) : -power_of_two(high_k);
    low_k = high_k;
    high_k *= 2;
  }
  while (high_k - low_k > 1) {
    const int middle = low_k < 0 ? 0 : low_k + (high_k - low_k) / 2;
    const int c = above(middle);
    if (c == 0) return side > 0 ? power_of_two(middle) : -power_of_two(middle);
    (c > 0 ? low_k : high_k) = middle;
  }
  const BigInteger near = low_k < 0 ? BigInteger(0) : power_of_two(low_k);
  const BigInteger far = power_of_two(high_k);
  // low < z < high.
  Bracket b{side > 0 ? near : -far, side > 0 ? far : -near};
  BigInteger y = (b.low + b.high).shifted_right(1);
  const BigInteger one(1);
  const Polynomial<BigInteger> g_prime = derivative(g);
  while (b.high - b.low > one) {
    const BigInteger width = b.high - b.low;
    const BigInteger slope = value_at(g_prime, y);
    BigInteger t;
    if (!slope.is_zero()) t = y - newton_step(value_at(g, y), slope, y);
    if (slope.is_zero() || t <= b.low || t >= b.high) t = (b.low + b.high).shifted_right(1);
    if (narrow(z, t, b)) return t;
    y = std::move(t);
    const BigInteger left = b.high - b.low;
    if (left > one && left + left > width) {
      const BigInteger middle = (b.low + b.high).shifted_right(1);
      if (narrow(z, middle, b)) return middle;
    }
  }
  return std::nullopt;
}

// The whole zeros of g, whose leading coefficient is 1.
std::vector<BigInteger> whole_zeros(const Polynomial<BigInteger>& g) {
  const BigInteger discriminant = cubic_discriminant(g);
  const BigInteger stationary = stationary_discriminant(g);
  std::vector<BigInteger> zeros;
  const auto add_fraction = [&zeros](const Rational& r) {
    // A rational zero of g is whole: its denominator divides its numerator.
    assert(r.is_whole() && "a rational zero of a cubic with leading coefficient 1 is whole");
    zeros.push_back(r.numerator());
  };
  if (discriminant.is_zero()) {
    // Every zero is then rational (a double one and a simple one, or a triple one).
    if (stationary.is_zero()) {
      add_fraction(inflection_x(g));
    } else {
      const DoubleZero both = double_zero(g);
      add_fraction(both.twice);
      add_fraction(both.once);
    }
    return zeros;
  }
  const auto isolated = [&g](Bound low, Bound high, int sign_right) {
    return ExactReal(IsolatedZero{g, std::move(low), std::move(high), sign_right, NAN});
  };
  std::vector<ExactReal> reals;
  if (discriminant.sign() > 0) {
    const SurdZeros turns = stationary_surds(g);
    reals.push_back(isolated({}, bound_at(turns.left), 1));
    reals.push_back(isolated(bound_at(turns.left), bound_at(turns.right), -1));
    reals.push_back(isolated(bound_at(turns.right), {}, 1));
  } else if (stationary.sign() <= 0) {
    reals.push_back(isolated({}, {}, 1));
  } else {
    // Both stationary points on one side of the axis: the zero beyond the inflection point.
    const Rational inflection = inflection_x(g);
    const int there = sign_at(g, inflection);
    if (there == 0) {
      add_fraction(inflection);
      return zeros;
    }
    reals.push_back(there > 0 ? isolated({}, bound_at(inflection), 1)
                              : isolated(bound_at(inflection), {}, 1));
  }
  for (const ExactReal& z : reals) {
    if (std::optional<BigInteger> y = whole_zero(z, g)) zeros.push_back(std::move(*y));
  }
  return zeros;
}

// c3 and c0, short enough to factor.
struct ShortEnds {
  std::int64_t lead;
  std::int64_t constant;
};

// Tries the candidates ±n/q in order; false, with nothing decided, where the zero is not
// among the first kMostTried and more candidates remain.
bool tried_in_order(const Polynomial<BigInteger>& p, ShortEnds ends, RationalZeroSearch& search) {
  const std::vector<std::int64_t> qs = divisors(ends.lead < 0 ? -ends.lead : ends.lead);
  const std::vector<std::int64_t> ps = divisors(ends.constant < 0 ? -ends.constant : ends.constant);
  std::size_t count = 0;
  for (const std::int64_t q : qs) {
    for (const std::int64_t n : ps) count += gcd64(n, q) == 1 ? 2u : 0u;
  }
  for (const std::int64_t q : qs) {
    for (const std::int64_t n : ps) {
      if (gcd64(n, q) != 1) continue;  // in lowest terms, each value once
      for (const std::int64_t candidate : {n, -n}) {
        if (search.tried.size() == static_cast<std::size_t>(kMostTried) &&
            count > search.tried.size()) {
          search.tried.clear();
          return false;
        }
        search.tried.push_back(Rational(BigInteger(candidate), BigInteger(q)));
        if (sign_at(p, search.tried.back()) == 0) {
          search.zero = search.tried.back();
          return true;
        }
      }
    }
  }
  return true;  // every candidate tried: none is a zero
}

}  // namespace

std::optional<Rational> rational_zero_by_isolation(const Polynomial<BigInteger>& p) {
  if (p.degree() != 3) return std::nullopt;
  if (p.c[0].is_zero()) return Rational{};
  if (no_zero_modulo_a_prime(p)) return std::nullopt;
  const BigInteger& a = p.c[3];
  Polynomial<BigInteger> g;
  g.c[3] = BigInteger(1);
  g.c[2] = p.c[2];
  g.c[1] = a * p.c[1];
  g.c[0] = a * a * p.c[0];
  std::optional<Rational> first;
  for (const BigInteger& y : whole_zeros(g)) {
    Rational x(y, a);
    if (!first || comes_before(x, *first)) first = std::move(x);
  }
  return first;
}

RationalZeroSearch find_rational_zero(const Polynomial<BigInteger>& p) {
  RationalZeroSearch search;
  assert(p.degree() == 3 && "a rational zero is sought for a cubic");
  if (p.degree() != 3) return search;
  if (p.c[0].is_zero()) {
    search.route = RationalZeroRoute::FactorX;
    search.zero = Rational{};
    return search;
  }
  // The common factor out first, as a textbook divides 2x³ − 4x − 2 by 2: the candidates are
  // those of the equation the working shows, however long its middle coefficients.
  const BigInteger content = gcd(gcd(p.c[3], p.c[0]), gcd(p.c[1], p.c[2]));
  const std::optional<std::int64_t> lead = short_value(whole_quotient(p.c[3], content));
  const std::optional<std::int64_t> constant = short_value(whole_quotient(p.c[0], content));
  const auto listable = [](const std::optional<std::int64_t>& v) {
    return v && *v >= -kLargestFactored && *v <= kLargestFactored;
  };
  if (listable(lead) && listable(constant) && tried_in_order(p, {*lead, *constant}, search)) {
    return search;
  }
  search.route = RationalZeroRoute::Isolation;
  search.zero = rational_zero_by_isolation(p);
  return search;
}

}  // namespace kurve

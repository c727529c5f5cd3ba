// Zeros of a cubic with whole coefficients: the discriminant counts them exactly, bounds
// between them isolate each, and exact signs at the halfway points decide their digits.
#include "facts/zeros.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "exact/polynomial.hpp"
#include "facts/cubic_formulas.hpp"

namespace kurve {
namespace {

BigInteger small(std::int64_t n) {
  return BigInteger(n);
}

// A first guess at the zero of f between low and high where f has sign_right on the
// right of it: halving the interval in doubles. Only a start for the exact search.
double guess_between(Coefficients f, double low, double high, int sign_right) {
  for (int i = 0; i < 200 && low < high; ++i) {
    const double middle = low / 2 + high / 2;
    if (middle <= low || middle >= high) break;
    const double value = evaluate_cubic(f, middle);
    if (std::isnan(value)) return middle;
    if (value == 0) return middle;
    ((value > 0) == (sign_right > 0) ? high : low) = middle;
  }
  return low / 2 + high / 2;
}

double guess_of(const Bound& bound, double otherwise) {
  if (bound.kind == Bound::Kind::Infinite) return otherwise;
  const double value =
      bound.kind == Bound::Kind::Fraction ? bound.fraction.approximate() : bound.surd.approximate();
  return std::isfinite(value) ? value : otherwise;
}

// Every zero of f lies within this: 1 + the largest |a_i / a_n| (Cauchy), as a double.
double zero_bound(Coefficients f, int degree) {
  const double values[4] = {f.a0, f.a1, f.a2, f.a3};
  double largest = 0;
  for (int i = 0; i < degree; ++i) {
    largest = std::max(largest, std::fabs(values[i] / values[degree]));
  }
  const double bound = 1 + largest;
  return std::isfinite(bound) ? bound : std::numeric_limits<double>::max();
}

Zero isolated(Coefficients f, const Polynomial<BigInteger>& p, Bound low, Bound high,
              int sign_right) {
  const double reach = zero_bound(f, p.degree());
  const double guess = guess_between(f, guess_of(low, -reach), guess_of(high, reach), sign_right);
  return {IsolatedZero{p, std::move(low), std::move(high), sign_right, guess}, 1, {}};
}

int sign_of(const BigInteger& n) {
  return n.sign();
}

// The zeros of a x^2 + b x + c, a not 0, as the p-q formula gives them: (-b -+ sqrt(D)) / (2a),
// surds, ascending.
void quadratic(const BigInteger& a, const BigInteger& b, const BigInteger& c,
               std::vector<Zero>& zeros) {
  // (2a) x^2 + 2 b x + 2c: its zeros are (-b -+ sqrt(b^2 - 4ac)) / (2a).
  const BigInteger discriminant = b * b - small(4) * a * c;
  if (discriminant.sign() < 0) return;
  const BigInteger twice_a = small(2) * a;
  if (discriminant.is_zero()) {
    zeros.push_back({Rational(-b, twice_a), 2, {}});
    return;
  }
  SurdZeros both = surd_zeros(twice_a, b, discriminant);
  zeros.push_back({std::move(both.left), 1, {}});
  zeros.push_back({std::move(both.right), 1, {}});
}

// x (c3 x^2 + c2 x + c1) with c1 not 0: 0 and the zeros of the quadratic, ascending.
void factor_x(const Polynomial<BigInteger>& p, std::vector<Zero>& zeros) {
  std::vector<Zero> rest;
  quadratic(p.c[3], p.c[2], p.c[1], rest);
  bool placed = false;
  for (Zero& zero : rest) {
    if (!placed && compare(zero.x, Rational{}) > 0) {
      zeros.push_back({Rational{}, 1, {}});
      placed = true;
    }
    zeros.push_back(std::move(zero));
  }
  if (!placed) zeros.push_back({Rational{}, 1, {}});
}

void cubic(Coefficients f, const Polynomial<BigInteger>& p, std::vector<Zero>& zeros) {
  const BigInteger discriminant = cubic_discriminant(p);
  const BigInteger stationary = stationary_discriminant(p);
  if (discriminant.is_zero()) {
    if (stationary.is_zero()) {
      zeros.push_back({inflection_x(p), 3, {}});
      return;
    }
    // A double zero and a simple one, both fractions.
    DoubleZero both = double_zero(p);
    if (both.twice < both.once) {
      zeros.push_back({std::move(both.twice), 2, {}});
      zeros.push_back({std::move(both.once), 1, {}});
    } else {
      zeros.push_back({std::move(both.once), 1, {}});
      zeros.push_back({std::move(both.twice), 2, {}});
    }
    return;
  }
  const int leading = sign_of(p.c[3]);
  if (discriminant.sign() > 0) {
    // Three zeros, one on either side of each stationary point.
    const SurdZeros turns = stationary_surds(p);
    zeros.push_back(isolated(f, p, {}, bound_at(turns.left), leading));
    zeros.push_back(isolated(f, p, bound_at(turns.left), bound_at(turns.right), -leading));
    zeros.push_back(isolated(f, p, bound_at(turns.right), {}, leading));
    return;
  }
  // One zero. Where f has stationary points, both lie on one side of the axis, and so does
  // the inflection point between them: the zero lies on the far side of it.
  if (stationary.sign() <= 0) {
    zeros.push_back(isolated(f, p, {}, {}, leading));
    return;
  }
  const Rational inflection = inflection_x(p);
  const int there = sign_at(p, inflection);
  if (there == 0) {
    zeros.push_back({inflection, 1, {}});
  } else if (there == leading) {
    zeros.push_back(isolated(f, p, {}, bound_at(inflection), leading));
  } else {
    zeros.push_back(isolated(f, p, bound_at(inflection), {}, leading));
  }
}

ZeroMethod method_of(const TypedCubic& typed, int degree) {
  const Coefficients f = typed.doubles;
  switch (degree) {
    case -1:
      return ZeroMethod::Everywhere;
    case 0:
      return ZeroMethod::Constant;
    case 1:
      return ZeroMethod::Linear;
    case 2:
      return ZeroMethod::Quadratic;
    default:
      break;
  }
  if (f.a0 == 0 && f.a1 == 0) return ZeroMethod::FactorXSquared;
  if (f.a0 == 0) return ZeroMethod::FactorX;
  if (f.a1 == 0 && f.a2 == 0) return ZeroMethod::PureCube;
  return ZeroMethod::Approximated;
}

// p = (x - r) times the quotient: r and the quotient's zeros, surds by the p-q formula,
// ascending, r counted once more where the quotient has it too.
void divided(const Polynomial<BigInteger>& p, const Rational& r, std::vector<Zero>& zeros) {
  // Whole for whole p (Gauss's lemma).
  const Polynomial<BigInteger> q =
      whole_numbers_of(divided_by_x_minus(fractions_of(p), r).quotient);
  std::vector<Zero> rest;
  quadratic(q.c[2], q.c[1], q.c[0], rest);
  bool placed = false;
  for (Zero& zero : rest) {
    const int side = compare(zero.x, r);
    if (side == 0) {
      ++zero.multiplicity;
      placed = true;
    } else if (!placed && side > 0) {
      zeros.push_back({r, 1, {}});
      placed = true;
    }
    zeros.push_back(std::move(zero));
  }
  if (!placed) zeros.push_back({r, 1, {}});
}

}  // namespace

ZerosResult find_zeros(const TypedCubic& typed) {
  // The doubles guide the search, the typed decimals decide it.
  const Coefficients f = typed.doubles;
  const Polynomial<BigInteger>& p = typed.whole;
  ZerosResult result;
  const int degree = p.degree();
  result.method = method_of(typed, degree);
  switch (degree) {
    case -1:
      result.set = ZeroSet::Everywhere;
      return result;
    case 0:
      return result;
    case 1:
      result.zeros.push_back({Rational(-p.c[0], p.c[1]), 1, {}});
      break;
    case 2:
      quadratic(p.c[2], p.c[1], p.c[0], result.zeros);
      break;
    default:
      if (result.method == ZeroMethod::FactorX) {
        factor_x(p, result.zeros);
        break;
      }
      if (result.method == ZeroMethod::Approximated) {
        result.search = find_rational_zero(p);
        if (result.search.zero) {
          result.method = ZeroMethod::Division;
          divided(p, *result.search.zero, result.zeros);
          break;
        }
      }
      cubic(f, p, result.zeros);
      break;
  }
  for (Zero& zero : result.zeros) zero.shown = round_fixed(zero.x);
  result.set = result.zeros.empty() ? ZeroSet::None : ZeroSet::Listed;
  return result;
}

}  // namespace kurve

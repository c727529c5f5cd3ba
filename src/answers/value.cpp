#include "answers/value.hpp"

#include <utility>

namespace kurve {
namespace {

QuadraticSurd fraction_surd(const Rational& r) {
  return {r.numerator(), BigInteger(0), BigInteger(0), r.denominator()};
}

bool short_enough(const QuadraticSurd& s) {
  return s.a().bit_length() <= kMaxBits && s.b().bit_length() <= kMaxBits &&
         s.v().bit_length() <= kMaxBits && s.w().bit_length() <= kMaxBits;
}

bool is_zero(const QuadraticSurd& s) {
  return s.a().is_zero() && s.b().is_zero();
}

bool is_one(const QuadraticSurd& s) {
  return s.b().is_zero() && s.a() == s.w();
}

// The root every coefficient with one shares, or none where all are fractions.
const BigInteger* radicand_of(const Value& value) {
  for (const QuadraticSurd& c : value.c) {
    if (!c.b().is_zero()) return &c.v();
  }
  return nullptr;
}

// b written with a's root, where both have one: √8 beside √2 becomes 2√2.
ValueProblem aligned(const Value& a, Value& b) {
  const BigInteger* u = radicand_of(a);
  const BigInteger* v = radicand_of(b);
  if (u == nullptr || v == nullptr || *u == *v) return ValueProblem::None;
  const BigInteger common = *u;
  for (QuadraticSurd& c : b.c) {
    std::optional<QuadraticSurd> rewritten = with_radicand(c, common);
    if (!rewritten) return ValueProblem::DifferentRoots;
    c = std::move(*rewritten);
  }
  return ValueProblem::None;
}

// One term with the coefficient 1 and not a typed decimal: x, x², 1.
bool is_plain_power(const Value& value) {
  int terms = 0;
  for (int i = 0; i <= kMaxDegree; ++i) {
    if (is_zero(value.c[i])) continue;
    if (!is_one(value.c[i]) || value.decimals[i] >= 0) return false;
    ++terms;
  }
  return terms == 1;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a ± b, in the order written
ValueProblem sum(const Value& a, const Value& b_in, bool minus, Value& result) {
  Value b = b_in;
  if (const ValueProblem problem = aligned(a, b); problem != ValueProblem::None) return problem;
  Value out;
  for (int i = 0; i <= kMaxDegree; ++i) {
    out.c[i] = tidy(minus ? a.c[i] - b.c[i] : a.c[i] + b.c[i]);
    if (!short_enough(out.c[i])) return ValueProblem::TooLong;
    // A term typed as one decimal stays one where the other side has no such term.
    if (is_zero(b.c[i]) && b.decimals[i] < 0) {
      out.decimals[i] = a.decimals[i];
    } else if (is_zero(a.c[i]) && a.decimals[i] < 0) {
      out.decimals[i] = b.decimals[i];
    }
  }
  result = std::move(out);
  return ValueProblem::None;
}

}  // namespace

int Value::degree() const {
  for (int i = kMaxDegree; i >= 0; --i) {
    if (!is_zero(c[i])) return i;
  }
  return -1;
}

bool Value::is_variable() const {
  return degree() == 1 && is_one(c[1]) && is_zero(c[0]);
}

QuadraticSurd tidy(const QuadraticSurd& s) {
  if (const std::optional<Rational> fraction = s.as_fraction()) return fraction_surd(*fraction);
  const BigInteger g = gcd(gcd(s.a(), s.b()), s.w());
  if (g == BigInteger(1)) return s;
  return {whole_quotient(s.a(), g), whole_quotient(s.b(), g), s.v(), whole_quotient(s.w(), g)};
}

std::optional<QuadraticSurd> with_radicand(const QuadraticSurd& s, const BigInteger& v) {
  if (s.b().is_zero() || s.v() == v) return s;
  // √u = √(u v) / v · √v, where u v is a whole square.
  const std::optional<BigInteger> k = exact_square_root(s.v() * v);
  if (!k) return std::nullopt;
  return tidy(QuadraticSurd(s.a() * v, s.b() * *k, v, s.w() * v));
}

Value number_value(const BigInteger& digits, int decimals) {
  Value value;
  value.c[0] =
      fraction_surd(Rational(digits, BigInteger::power_of_ten(decimals < 0 ? 0 : decimals)));
  value.decimals[0] = decimals;
  return value;
}

Value variable_value(int power) {
  Value value;
  value.c[power] = QuadraticSurd(BigInteger(1), BigInteger(0), BigInteger(0), BigInteger(1));
  return value;
}

Value negated(const Value& a) {
  Value out = a;
  for (QuadraticSurd& c : out.c) c = -c;
  return out;
}

ValueProblem add(const Value& a, const Value& b, Value& result) {
  return sum(a, b, false, result);
}

ValueProblem subtract(const Value& a, const Value& b, Value& result) {
  return sum(a, b, true, result);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a · b, in the order written
ValueProblem multiply(const Value& a, const Value& b_in, Value& result) {
  Value b = b_in;
  if (const ValueProblem problem = aligned(a, b); problem != ValueProblem::None) return problem;
  const int da = a.degree();
  const int db = b.degree();
  if (da + db > kMaxDegree) return ValueProblem::DegreeTooHigh;
  Value out;
  for (int i = 0; i <= da; ++i) {
    for (int j = 0; j <= db; ++j) {
      if (is_zero(a.c[i]) || is_zero(b.c[j])) continue;
      out.c[i + j] = tidy(out.c[i + j] + a.c[i] * b.c[j]);
      if (!short_enough(out.c[i + j])) return ValueProblem::TooLong;
    }
  }
  // 0.5·x² keeps the typed decimal 0.5 as x²'s coefficient; 2·0.5 is no typed decimal.
  const Value* kept = is_plain_power(a) ? &b : is_plain_power(b) ? &a : nullptr;
  if (kept != nullptr) {
    const int shift = kept == &b ? da : db;
    for (int i = 0; i + shift <= kMaxDegree; ++i) out.decimals[i + shift] = kept->decimals[i];
  }
  result = std::move(out);
  return ValueProblem::None;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a / b, in the order written
ValueProblem divide(const Value& a, const Value& b, Value& result) {
  if (b.degree() > 0) return ValueProblem::DivisionByX;
  if (b.degree() < 0) return ValueProblem::DivisionByZero;
  // 1 / ((c + d√v)/e) = e (c − d√v) / (c² − d² v), which is not 0 for a root that is none.
  const QuadraticSurd& t = b.c[0];
  Value inverse;
  inverse.c[0] = t.b().is_zero() ? QuadraticSurd(t.w(), BigInteger(0), BigInteger(0), t.a())
                                 : tidy(QuadraticSurd(t.w() * t.a(), -(t.w() * t.b()), t.v(),
                                                      t.a() * t.a() - t.b() * t.b() * t.v()));
  if (!short_enough(inverse.c[0])) return ValueProblem::TooLong;
  Value out;
  if (const ValueProblem problem = multiply(a, inverse, out); problem != ValueProblem::None) {
    return problem;
  }
  for (int& d : out.decimals) d = -1;
  result = std::move(out);
  return ValueProblem::None;
}

ValueProblem power(const Value& a, int exponent, Value& result) {
  Value out = variable_value(0);
  for (int i = 0; i < exponent; ++i) {
    if (const ValueProblem problem = multiply(out, a, out); problem != ValueProblem::None) {
      return problem;
    }
  }
  for (int& d : out.decimals) d = -1;
  if (exponent == 1) out = a;
  result = std::move(out);
  return ValueProblem::None;
}

ValueProblem root(const Value& a, Value& result) {
  if (a.degree() > 0) return ValueProblem::RootOfX;
  const QuadraticSurd& s = a.c[0];
  if (!s.b().is_zero()) return ValueProblem::RootOfRoot;
  if (s.a().sign() < 0) return ValueProblem::RootOfNegative;
  // √(n/d) = √(n d) / d, a fraction where n and d are squares.
  const std::optional<BigInteger> n = exact_square_root(s.a());
  const std::optional<BigInteger> d = exact_square_root(s.w());
  Value out;
  out.c[0] = n && d ? QuadraticSurd(*n, BigInteger(0), BigInteger(0), *d)
                    : tidy(QuadraticSurd(BigInteger(0), BigInteger(1), s.a() * s.w(), s.w()));
  if (!short_enough(out.c[0])) return ValueProblem::TooLong;
  result = std::move(out);
  return ValueProblem::None;
}

}  // namespace kurve

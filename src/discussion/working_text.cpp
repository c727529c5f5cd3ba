// Working lines, appended piece by piece as the rest of the discussion is.
#include "discussion/working_text.hpp"

namespace kurve {
namespace {

// Fractions of small numbers only: (123456/654321)³ in a line helps nobody.
constexpr int kShortFractionBits = 12;
// A working line's numbers: up to about 16 million in each part of a fraction.
constexpr int kWorkingBits = 24;

// Judges x by what the text would show: a fraction by its bit length, with roots refused,
// otherwise the decimal digits, which must be the whole value, without a power of ten and at most
// 8 bytes long.
bool short_argument(const RoundedReal& x) {
  if (shows_form(x)) return !x.form->has_root() && x.form->bit_length() <= kShortFractionBits;
  const ShownNumber n = exact_number(x);
  return n.exact && !n.scientific && n.text().size() <= 8;
}

// Whether pq_value writes v as a fraction bar or a root, in brackets where it is a base.
bool as_fraction(const RoundedReal& v, bool fractions) {
  if (shows_form(v)) return true;
  return fractions && v.form && !(v.form->denominator == BigInteger(1)) &&
         v.form->bit_length() <= kWorkingBits;
}

}  // namespace

void place_name(Markup& out, std::string_view name) {
  const std::size_t under = name.find('_');
  if (under == std::string_view::npos) {
    out.text(name);
    return;
  }
  // Only the first underscore splits the name; it is dropped itself and everything after it
  // becomes the index.
  out.text(name.substr(0, under)).element("sub", {}, name.substr(under + 1));
}

void argument(Markup& out, const RoundedReal& x, std::string_view name) {
  // The second test lets in rootless fractions of 13 to 24 bits and long exact decimals: fine once
  // as an argument, though substitutes() refuses to repeat them in every term.
  if (short_argument(x) || (works_exactly(x) && !(x.form && x.form->has_root()))) {
    value(out, x);
  } else {
    place_name(out, name);
  }
}

bool writes_exactly(const RoundedReal& v) {
  return shows_form(v) || exact_number(v).exact;
}

bool works_exactly(const RoundedReal& v) {
  // The bit limit applies to shown fractions and roots only; a decimal passes at whatever length
  // as long as it is exact.
  if (shows_form(v)) return v.form->bit_length() <= kWorkingBits;
  return exact_number(v).exact;
}

void exact_value(Markup& out, const Rational& v) {
  value(out, round_shown(v));
}

bool substitutes(const ExactPolynomial& p, const RoundedReal& x) {
  // A root goes into a linear term only (f″): one product, not powers of a surd.
  const bool linear = p.c[2].sign() == 0 && p.c[3].sign() == 0;
  if (linear && p.c[1].sign() == 0) return false;  // a constant has nothing to put in
  if (!short_argument(x) && !(linear && shows_form(x))) return false;
  for (const Rational& c : p.c) {
    if (c.sign() == 0) continue;
    const ShownNumber magnitude = exact_number(c);
    if (!magnitude.exact || magnitude.scientific) return false;
  }
  return true;
}

void write_substitution(Markup& out, const ExactPolynomial& p, const RoundedReal& x) {
  // Held without sign, since the sign is written as the operator before each term. Slots of zero
  // coefficients stay unfilled, and the loop below skips them before reading.
  ShownNumber magnitudes[4];
  for (int k = 0; k < 4; ++k) {
    if (p.c[k].sign() != 0) magnitudes[k] = exact_number(p.c[k].sign() < 0 ? -p.c[k] : p.c[k]);
  }
  const bool negative = compare(x.value, Rational{}) < 0;
  const bool as_form = shows_form(x);
  bool first = true;
  for (int k = 3; k >= 0; --k) {
    if (p.c[k].sign() == 0) continue;
    const bool minus = p.c[k].sign() < 0;
    out.text(first ? (minus ? kMinus : "") : (minus ? " \u2212 " : " + "));
    first = false;
    if (k == 0) {
      out.text(magnitudes[k].text());
      continue;
    }
    const bool factor = !magnitudes[k].is_one();
    if (factor) out.text({magnitudes[k].text(), "\u00b7"});
    // A negative x is bracketed in every term, a fraction only where a power or a factor would be
    // misread: x³ − 3x at −1 gives (−1)³ − 3·(−1), while x² + x at 2/3 gives (2/3)² + 2/3.
    const bool bracket = negative || (as_form && (k >= 2 || factor));
    if (bracket) out.text("(");
    value(out, x);
    if (bracket) out.text(")");
    if (k >= 2) out.text(superscript(k));
  }
  // No term was written, so p is zero everywhere.
  if (first) out.text("0");
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the function's name, then x's
void worked_value(Markup& out, std::string_view function, const ExactPolynomial& p,
                  const RoundedReal& x, std::string_view x_name, const RoundedReal& result) {
  out.text({function, "("});
  argument(out, x, x_name);
  out.text(") ");
  // A surd put in where its result is set exactly too; else the digits alone, as before.
  if (substitutes(p, x) && (short_argument(x) || shows_form(result))) {
    out.text("= ");
    write_substitution(out, p, x);
    out.text(" ");
  }
  is_value(out, result);
}

bool pq_in_fractions(const Rational& half, const Rational& q, const Rational& radicand) {
  for (const Rational* r : {&half, &q, &radicand}) {
    if (!exact_number(round_shown(*r)).exact) return true;
  }
  if (radicand.sign() <= 0) return false;
  // A root that does not come out leaves a surd, which the line's fractions lead up to.
  return exact_form(QuadraticSurd::plus_root(Rational{}, radicand)).has_root();
}

void pq_value(Markup& out, const Rational& r, bool fractions) {
  const RoundedReal v = round_shown(r);
  if (as_fraction(v, fractions)) {
    write_exact_form_math(out, *v.form);
  } else {
    value(out, v);
  }
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): −p/2 and q, in the formula's order
void pq_radicand(Markup& out, const Rational& half, const Rational& q, bool fractions) {
  const Rational p_half = -half;
  // (−2)², (1/2)², (5·10⁹)²: 5·10⁹² would read as 5·10⁹².
  const RoundedReal shown = round_shown(p_half);
  const bool bracket =
      p_half.sign() < 0 || as_fraction(shown, fractions) || exact_number(shown).scientific;
  if (bracket) out.text("(");
  pq_value(out, p_half, fractions);
  out.text(bracket ? ")\u00b2" : "\u00b2");
  out.text(q.sign() < 0 ? " + " : " \u2212 ");
  pq_value(out, q.sign() < 0 ? -q : q, fractions);
}

void pq_filled_in(Markup& out, std::string_view solutions, const Rational& half, const Rational& q,
                  bool fractions) {
  out.text({solutions, " = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) = "});
  pq_value(out, half, fractions);
  out.text(" \u00b1 \u221a(");
  pq_radicand(out, half, q, fractions);
  out.text(") = ");
  pq_value(out, half, fractions);
}

void pq_root(Markup& out, const Rational& radicand, bool fractions) {
  const RoundedReal r = round_shown(radicand);
  const bool bracket = as_fraction(r, fractions) || exact_number(r).scientific;
  out.text(bracket ? "\u221a(" : "\u221a");
  pq_value(out, radicand, fractions);
  if (bracket) out.text(")");
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a x + b, in the formula's order
void linear_working(Markup& out, const Rational& a, const Rational& b, const RoundedReal& x) {
  const RoundedReal slope = round_shown(a);
  const RoundedReal constant = round_shown(b);
  write_formula(out, {{slope, 1}, {constant, 0}});
  out.text(" = 0");
  // One number that cannot be written exactly is enough to drop the middle step, which would
  // otherwise put a rounded value after "=".
  if (!works_exactly(slope) || !works_exactly(constant) || !works_exactly(x)) {
    out.text(" \u21d4 x ");
    is_value(out, x);
    return;
  }
  // With slope 1 the middle step would already be the result, and with b = 0 it would repeat the
  // equation. So 2x + 3 = 0 goes through 2x = −3, but x − 2 = 0 goes straight to x = 2.
  const bool alone = a == Rational{BigInteger(1), BigInteger(1)};
  if (b.sign() != 0 && !alone) {
    out.text(" \u21d4 ");
    write_formula(out, {{slope, 1}});
    out.text(" = ");
    exact_value(out, -b);
  }
  out.text(" \u21d4 x ");
  is_value(out, x);
}

}  // namespace kurve

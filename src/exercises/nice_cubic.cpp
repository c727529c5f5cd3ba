// The candidates of each kind, multiplied out from their nice numbers in whole numbers: a
// zero p/q is the factor q x − p, a polynomial c0 + c1 x + c2 x² + c3 x³ four int64s, its
// numbers small enough (below 2^40) that nothing overflows.
#include "exercises/nice_cubic.hpp"

#include <cstdlib>
#include <numeric>

namespace kurve {
namespace {

using Whole = std::int64_t;

struct Fraction {
  int p;  // numerator
  int q;  // denominator, above 0
};

// The zeros drawn: mostly whole numbers, then halves, thirds and quarters.
constexpr Fraction kWhole[] = {{1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},
                               {7, 1},  {8, 1},  {-1, 1}, {-2, 1}, {-3, 1}, {-4, 1},
                               {-5, 1}, {-6, 1}, {-7, 1}, {-8, 1}};
constexpr Fraction kHalves[] = {{1, 2},  {3, 2},  {5, 2},  {7, 2},  {9, 2},  {11, 2},
                                {-1, 2}, {-3, 2}, {-5, 2}, {-7, 2}, {-9, 2}, {-11, 2}};
constexpr Fraction kThirds[] = {{1, 3},  {2, 3},  {4, 3},  {5, 3},  {7, 3},  {8, 3},
                                {-1, 3}, {-2, 3}, {-4, 3}, {-5, 3}, {-7, 3}, {-8, 3}};
constexpr Fraction kQuarters[] = {{1, 4}, {3, 4}, {5, 4}, {-1, 4}, {-3, 4}, {-5, 4}};

Fraction draw_zero(Random& random) {
  const int category = random.below(20);
  if (category < 11) return random.pick(kWhole);
  if (category < 15) return random.pick(kHalves);
  if (category < 18) return random.pick(kThirds);
  return random.pick(kQuarters);
}

bool same(Fraction a, Fraction b) {
  return a.p == b.p && a.q == b.q;
}

struct Whole4 {
  Whole c[4] = {};
};

// p · (q x − r) for a zero r/q.
Whole4 times_factor(const Whole4& p, Fraction zero) {
  Whole4 product;
  for (int i = 3; i >= 0; --i) {
    product.c[i] = (i > 0 ? zero.q * p.c[i - 1] : 0) - zero.p * p.c[i];
  }
  return product;
}

Whole4 of_zeros(std::initializer_list<Fraction> zeros) {
  Whole4 p;
  p.c[0] = 1;
  for (const Fraction zero : zeros) p = times_factor(p, zero);
  return p;
}

// (x − s)³ − (x₀ − s)³ times (q v)³, for s = p/q and x₀ = u/v: (A x − B)³ − C³ with A = q v,
// B = p v, C = u q − p v. Its zero x₀, its saddle point at s.
Whole4 saddle(Fraction s, Fraction x0) {
  const Whole a = Whole{s.q} * x0.q;
  const Whole b = Whole{s.p} * x0.q;
  const Whole c = Whole{x0.p} * s.q - b;
  return {{-b * b * b - c * c * c, 3 * a * b * b, -3 * a * a * b, a * a * a}};
}

// The shape: without the common factor, the highest coefficient above 0.
Whole4 primitive(Whole4 p) {
  Whole divisor = 0;
  for (const Whole c : p.c) divisor = std::gcd(divisor, c);
  int top = 3;
  while (top > 0 && p.c[top] == 0) --top;
  if (p.c[top] < 0) divisor = -divisor;
  for (Whole& c : p.c) c /= divisor;
  return p;
}

bool is_square(Whole n) {
  if (n < 0) return false;
  Whole root = 0;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root * root == n;
}

// Which coefficients the kind needs to be 0 (a set bit k for a_k), and which it may leave 0:
// none but these, so no term is missing that the kind does not miss.
struct ZeroPattern {
  unsigned zero;
  unsigned free;
};

ZeroPattern pattern_of(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::Factoring:
      return {1u, 2u};  // a0 = 0; a1 = 0 too where x² is factored out
    case ExerciseKind::Pq:
    case ExerciseKind::Quadratic:
      return {8u, 0u};  // a parabola: a3 = 0
    case ExerciseKind::Division:
    case ExerciseKind::DoubleZero:
    case ExerciseKind::Saddle:
    case ExerciseKind::Approximation:
      break;
  }
  return {0u, 0u};
}

// The kind's polynomial from the numbers drawn, before it is scaled; none where they do
// not make one of the kind.
std::optional<Whole4> draw_shape(ExerciseKind kind, Random& random) {
  switch (kind) {
    case ExerciseKind::Factoring: {
      const Fraction r = draw_zero(random);
      if (random.below(8) == 0) return of_zeros({{0, 1}, {0, 1}, r});  // x²·(a x + b)
      return of_zeros({{0, 1}, r, draw_zero(random)});
    }
    case ExerciseKind::Pq: {
      // A x² + B x + C with B² − 4AC > 0: two zeros; whether they are roots, the exact
      // analysis says.
      constexpr int kLeading[] = {1, 1, 1, 2, 2, 3};
      const Whole a = random.pick(kLeading);
      const Whole b = random.below(21) - 10;
      const Whole c = random.below(21) - 10;
      if (b * b - 4 * a * c <= 0) return std::nullopt;
      return Whole4{{c, b, a, 0}};
    }
    case ExerciseKind::Division: {
      const Fraction r = draw_zero(random);
      const Fraction s = draw_zero(random);
      const Fraction t = draw_zero(random);
      if (same(r, s) || same(s, t) || same(r, t)) return std::nullopt;
      return of_zeros({r, s, t});
    }
    case ExerciseKind::DoubleZero: {
      const Fraction r = draw_zero(random);
      const Fraction s = draw_zero(random);
      if (same(r, s)) return std::nullopt;
      return of_zeros({r, r, s});
    }
    case ExerciseKind::Saddle: {
      const Fraction s = draw_zero(random);
      return saddle(s, random.below(6) == 0 ? s : draw_zero(random));
    }
    case ExerciseKind::Approximation: {
      // 2x³ − 3(p + q)x² + 6pq x + e: f′ is 0 at the whole numbers p and q; e moves the
      // curve up or down, where it has no rational zero, the analysis says.
      const Whole p = random.below(9) - 4;
      const Whole q = random.below(9) - 4;
      const Whole e = random.below(61) - 30;
      if (p == q) return std::nullopt;
      return Whole4{{e, 6 * p * q, -3 * (p + q), 2}};
    }
    case ExerciseKind::Quadratic: {
      const Fraction r = draw_zero(random);
      const Fraction s = draw_zero(random);
      if (same(r, s)) return std::nullopt;
      return of_zeros({r, s});
    }
  }
  return std::nullopt;
}

// Where the kind has two extreme points whose x the zeros do not give: f′'s discriminant
// c2² − 3 c3 c1 a square above 0, so that they are rational.
bool needs_rational_extrema(ExerciseKind kind) {
  return kind == ExerciseKind::Factoring || kind == ExerciseKind::Division;
}

}  // namespace

Coefficients NiceCubic::coefficients() const {
  return {halves[0] / 2.0, halves[1] / 2.0, halves[2] / 2.0, halves[3] / 2.0};
}

std::optional<NiceCubic> draw_cubic(ExerciseKind kind, Random& random, const NiceRanges& ranges) {
  // f = (scale / 2)·shape: leading coefficients ±1 the most often.
  constexpr int kScales[] = {2, 2, 2, -2, -2, -2, 1, -1, 4, -4};
  const std::optional<Whole4> drawn = draw_shape(kind, random);
  const int scale = random.pick(kScales);
  if (!drawn) return std::nullopt;
  const Whole4 shape = primitive(*drawn);
  const ZeroPattern pattern = pattern_of(kind);
  NiceCubic cubic;
  for (int k = 0; k < 4; ++k) {
    const bool zero = shape.c[k] == 0;
    const unsigned bit = 1u << k;
    if (zero != ((pattern.zero & bit) != 0) && (pattern.free & bit) == 0) return std::nullopt;
    const Whole halves = scale * shape.c[k];
    if (std::llabs(halves) > 2 * Whole{ranges.coefficient}) return std::nullopt;
    cubic.halves[k] = static_cast<int>(halves);
    cubic.shape[k] = shape.c[k];
  }
  if (needs_rational_extrema(kind) &&
      (shape.c[2] * shape.c[2] - 3 * shape.c[3] * shape.c[1] <= 0 ||
       !is_square(shape.c[2] * shape.c[2] - 3 * shape.c[3] * shape.c[1]))) {
    return std::nullopt;
  }
  return cubic;
}

}  // namespace kurve

// A cubic with whole coefficients from the command line, for bench/rational_zeros: its
// rational zero searched, the division by its linear factor where there is one. Numbers are
// m or me k (m · 10^k); a cubic is given as its four coefficients c0 c1 c2 c3, or as
// "factors q1 p1 q2 p2 q3 p3" for (q1 x − p1)(q2 x − p2)(q3 x − p3).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "facts/polynomial_division.hpp"
#include "facts/rational_zero.hpp"

namespace {

kurve::BigInteger number(const char* text) {
  const char* e = std::strchr(text, 'e');
  kurve::BigInteger n(std::strtoll(text, nullptr, 10));
  if (e != nullptr) n = n * kurve::BigInteger::power_of_ten(std::atoi(e + 1));
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  using kurve::BigInteger;
  kurve::Polynomial<BigInteger> f;
  if (argc == 8 && std::strcmp(argv[1], "factors") == 0) {
    const BigInteger q1 = number(argv[2]), p1 = number(argv[3]), q2 = number(argv[4]);
    const BigInteger p2 = number(argv[5]), q3 = number(argv[6]), p3 = number(argv[7]);
    const BigInteger a2 = q1 * q2, a1 = -(q1 * p2 + p1 * q2), a0 = p1 * p2;
    f.c[3] = a2 * q3;
    f.c[2] = a1 * q3 - a2 * p3;
    f.c[1] = a0 * q3 - a1 * p3;
    f.c[0] = -(a0 * p3);
  } else if (argc == 5) {
    for (int i = 0; i < 4; ++i) f.c[i] = number(argv[1 + i]);
  } else {
    std::fprintf(stderr, "usage: %s c0 c1 c2 c3 | factors q1 p1 q2 p2 q3 p3\n", argv[0]);
    return 2;
  }
  const kurve::RationalZeroSearch search = kurve::find_rational_zero(f);
  if (search.zero) kurve::divide_by_linear_factor(kurve::fractions_of(f), *search.zero);
  std::printf("route %d, %zu tried, %s\n", static_cast<int>(search.route), search.tried.size(),
              search.zero ? "a rational zero" : "none");
  return 0;
}

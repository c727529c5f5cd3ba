// Verhalten im Unendlichen decided: the leading term and the ends, or the constant.
#include "solution/limits_of.hpp"

#include "solution/showing.hpp"

namespace kurve {
namespace {

LimitsSolution::Tends tends(Limit limit) {
  return limit == Limit::PlusInfinity ? LimitsSolution::Tends::PlusInfinity
                                      : LimitsSolution::Tends::MinusInfinity;
}

}  // namespace

LimitsSolution limits_of(const Examination& e) {
  LimitsSolution s;
  const EndBehaviour& ends = e.ends;
  if (ends.degree <= 0) {
    s.constant = true;
    s.value = shown_value(e.derivatives[0].c[0]);
    return s;
  }
  s.leading = {exact_number(e.derivatives[0].c[ends.degree]), false, ends.degree};
  s.plus = tends(ends.plus);
  s.minus = tends(ends.minus);
  return s;
}

}  // namespace kurve

// Monotonie decided: the chart's cells, which bounds are exact and which named, the reason,
// the intervals and their data.
#include "solution/monotonicity_of.hpp"

#include <utility>

#include "solution/point_names.hpp"
#include "solution/showing.hpp"
#include "solution/working.hpp"

namespace kurve {
namespace {

PointName name_of(const Examination& e, std::size_t i) {
  const ExaminedPoint& p = e.points[i];
  return stationary_point_name(p.kind, p.number, i, e.points.size());
}

IntervalBound bound_of(const RoundedReal& x, std::string name) {
  const ShownValue v = shown_value(x);
  return {v.writes_exactly, v, std::move(name)};
}

SignChartSolution chart_of(const Examination& e) {
  const SignChart& chart = e.sign_chart;
  const std::size_t n = chart.zeros.size();  // the stationary points' x
  SignChartSolution s;
  for (std::size_t i = 0; i < n; ++i) {
    const PointName name = name_of(e, i);
    s.zeros.push_back({bound_of(e.points[i].x, name.place), name.letter});
    if (!s.zeros.back().place.exact) s.named.push_back(s.zeros.back().place);
  }
  for (std::size_t i = 0; i <= n; ++i) {
    const SignInterval& interval = chart.intervals[i];
    ChartInterval c;
    if (i > 0) c.low = s.zeros[i - 1].place;
    if (i < n) c.high = s.zeros[i].place;
    c.rising = interval.sign > 0;
    if (interval.test) {
      // f′ there is worked out only where the test value writes exactly in the chart.
      ShownValue x = shown_value(round_shown(*interval.test));
      if (x.works_exactly) c.test = test_value_of(std::move(x), interval.slope);
    }
    s.intervals.push_back(c);
  }
  return s;
}

}  // namespace

MonotonicitySolution monotonicity_solution_of(const Examination& e) {
  const Monotonicity& m = e.monotonicity;
  MonotonicitySolution s;
  if (m.directions.front() == Direction::Constant) {
    s.constant = true;
    return s;
  }
  s.chart = chart_of(e);
  const std::size_t turns = m.turns.size();
  if (turns == 2) {
    s.reason = TurnReason::BothTurns;
  } else if (turns == 1) {
    s.reason = TurnReason::OneTurn;
  } else if (!e.points.empty()) {
    // At a saddle point with its place, so that "0" is f′'s value there and not read as the
    // place.
    s.reason = TurnReason::NoChange;
    s.saddle = argument_of(e.points.front().x, name_of(e, 0).place);
  }
  // The turns are the stationary points where the sign changes: all of them where there are
  // any.
  for (std::size_t i = 0; i < m.directions.size(); ++i) {
    MonotonicInterval interval;
    interval.rising = m.directions[i] == Direction::Rising;
    interval.from = i == 0 ? "-inf" : exact_data(e.turns[i - 1]);
    interval.to = i == turns ? "+inf" : exact_data(e.turns[i]);
    if (i > 0) interval.low = bound_of(e.turns[i - 1], name_of(e, i - 1).place);
    if (i < turns) interval.high = bound_of(e.turns[i], name_of(e, i).place);
    s.intervals.push_back(interval);
  }
  return s;
}

}  // namespace kurve

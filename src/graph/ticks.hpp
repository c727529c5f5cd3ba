// The ticks on an axis: steps of 1, 2 or 5 times a power of ten, their labels worked out from
// whole numbers, never accumulated, in one form along an axis.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kurve {

// The step between ticks: digit * 10^exponent with digit 1, 2 or 5. The integers let the
// labels be written exactly; value is the step as a double, for placing the ticks.
struct TickStep {
  int digit;
  int exponent;
  double value;
};

// The smallest such step that cuts width (finite, > 0) into at most `most` steps, compared
// with a relative tolerance, so that a width of 1.2000000000000002 in 6 steps takes 0.2.
//   width 4, most 8      -> 0.5
//   width 4.8, most 8    -> 1
//   width 1.2000000000000002, most 6 -> 0.2
TickStep tick_step(double width, double most);

// An interval [low, high] of an axis.
struct Range {
  double low;
  double high;

  double width() const { return high - low; }
  double middle() const { return low / 2 + high / 2; }
  void hold(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
};

// The indices i of the ticks i * step that lie in the range (to a relative tolerance); none
// (first > last) where an index would be beyond 10^15, past exact doubles.
struct TickRange {
  std::int64_t first;
  std::int64_t last;
};
TickRange ticks_in(const Range& range, const TickStep& step);

// A label: its text and the exponent to raise after it, in full-size digits ("1.5·10" and
// "9"); the minus is the typographic one, U+2212.
struct TickLabel {
  std::string text;
  std::string raised;

  // Its length in characters, as a reader counts them: "−1.5·10⁹" is 8.
  int length() const;
};

// The label of n * 10^exponent written out ("−1.5", "0.0005", "200"), or, when powers is
// true, as m·10^k with the digits of n ("1.25·10⁹", "−5·10⁻⁷"); 0 is "0".
TickLabel label_of(std::int64_t n, int exponent, bool powers);

// How the labels of one axis are written, all alike: written out, or each as m·10^k with at
// most three digits in m. Where neither fits eight characters, they count from an offset
// (a tick in the middle: "y − 4·10⁹"), and where even that leaves them long, in a unit of a
// power of ten ("y in Einheiten von 10³⁰⁰"); the axis says so.
enum class LabelForm {
  Plain,
  Powers,
};

struct AxisLabels {
  LabelForm form = LabelForm::Plain;
  TickRange range{1, 0};
  std::vector<TickLabel> labels;  // one for each tick of range, in order
  bool from_offset = false;       // the labels count from the tick `offset`
  std::int64_t offset = 0;
  TickLabel offset_label;  // that tick's value, exact
  bool in_unit = false;    // the labels count in units of 10^unit
  int unit = 0;
};

// A label's width at font size `size` (text_width of its text and of its raised exponent),
// and the widest of an axis's.
double label_width(const TickLabel& label, double size);
double widest_label(const AxisLabels& axis, double size);

// The labels of the ticks of step in [low, high]; with in_unit, whole numbers of steps in a
// unit of 10^exponent of the step ("−4" "−2" "0" "2" "4" in units of 10⁴), short where the
// written-out labels would not fit side by side.
//   -40000 .. 40000, step 2e4, in_unit -> in units of 10⁴: "−4" "−2" "0" "2" "4
//   -2.5 .. 2.5, step 1        -> "−2" "−1" "0" "1" "2"
//   0 .. 4e9, step 1e9         -> "0" "1·10⁹" ... "4·10⁹"
//   4e9-2 .. 4e9+2, step 1     -> from 4·10⁹: "−2" "−1" "0" "1" "2"
//   -1e300 .. 1.5e300, 5e299   -> in units of 10²⁹⁹: "−10" "−5" "0" "5" "10" "15"
AxisLabels axis_labels(double low, double high, const TickStep& step, bool in_unit = false);
// The same for the ticks of the given indices (as a window fitted to them holds them).
AxisLabels axis_labels(const TickRange& ticks, const TickStep& step, bool in_unit = false);

}  // namespace kurve

// The ticks on an axis: steps of 1, 2 or 5 times a power of ten, labelled exactly.
#pragma once

#include <cstdint>
#include <string_view>

namespace kurve {

// The step between ticks: digit * 10^exponent with digit 1, 2 or 5. The integers let the
// labels be written exactly; value is the step as a double, for placing the ticks.
struct TickStep {
  int digit;
  int exponent;
  double value;
};

// The smallest such step that cuts width (finite, > 0) into at most `most` steps.
//   width 4, most 8      -> 0.5
//   width 4.8, most 8    -> 1
//   width 0.003, most 8  -> 0.0005
TickStep tick_step(double width, int most);

// A tick's label: its number written out ("-1.5", "0.0005", "200"), or for a power of ten
// beyond 10^6 or below 10^-6 a mantissa ("5·10") and the exponent to raise after it ("-7").
// A minus is the typographic one, U+2212.
struct TickLabel {
  char chars[40];
  int size = 0;
  char raised[8];
  int raised_size = 0;

  std::string_view text() const { return {chars, static_cast<std::size_t>(size)}; }
  std::string_view exponent() const { return {raised, static_cast<std::size_t>(raised_size)}; }
};

// The label of the tick `index` steps from 0.
//   step 0.5 (5, -1), index -3  -> "−1.5"
//   step 5e-7 (5, -7), index 1  -> "5·10", raised "−7"
TickLabel tick_label(TickStep step, std::int64_t index);

}  // namespace kurve

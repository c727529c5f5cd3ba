// The image's measures in its own units, shared by the window (which fits the x labels to the
// frame's width) and the SVG (which draws them).
#pragma once

#include <algorithm>

namespace kurve {

inline constexpr double kImageWidth = 400.0;
// Text 15 units high: 12 CSS pixels or more where the image fills a phone's 360-pixel screen.
inline constexpr double kFontSize = 15.0;
inline constexpr double kRightRoom = 22.0;  // for the x-axis' arrow and name
inline constexpr double kLabelGap = 6.0;    // between the frame and the tick labels
inline constexpr double kLabelSpace = 8.0;  // at least between two x labels

// The frame's left edge: room for the widest y label.
inline double frame_left(double widest_y_label) {
  return std::max(30.0, widest_y_label + kLabelGap + 4);
}

// The frame's width with that left edge.
inline double frame_width(double left) {
  return kImageWidth - left - kRightRoom;
}

}  // namespace kurve

// The look the graph's parts share: the inks, each with its contrast on white, and the
// measures that more than one part draws with.
#pragma once

#include <string_view>

namespace kurve {

inline constexpr std::string_view kInk = "#1a1a1a";        // 17:1 on white
inline constexpr std::string_view kCurve = "#0645ad";      // 7.9:1
inline constexpr std::string_view kPoints = "#b3261e";     // 6.4:1
inline constexpr std::string_view kZeros = "#1b6b34";      // 6.6:1
inline constexpr std::string_view kFrame = "#767676";      // 4.5:1
inline constexpr std::string_view kGrid = "#dcdcdc";       // a light grid, not text
inline constexpr std::string_view kPaperGrid = "#c8c8c8";  // squared paper's, for print

inline constexpr double kTickLength = 4.0;  // how far a tick reaches on either side of its axis
inline constexpr double kMarkRadius = 4.5;  // a marked point's circle

}  // namespace kurve

// From the function's plane to the image's units: the window onto the frame.
#pragma once

#include "graph/plot_window.hpp"

namespace kurve {

// The window drawn in a frame whose top left corner is (left, top), y growing downwards.
struct Mapping {
  PlotWindow window;
  double left;
  double top;
  double width;
  double height;

  double x(double value) const {
    return left + (value - window.x_min) * (width / (window.x_max - window.x_min));
  }
  double y(double value) const {
    return top + (window.y_max - value) * (height / (window.y_max - window.y_min));
  }
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

}  // namespace kurve

// The class's notation in force while one run writes its solution and its pictures: the
// separator and the digits of Settings. A scope sets it for the run (solve, the page's
// output); it is read only where a number becomes the digits that stand (showing.cpp, the
// graph's tick labels), so the comma and the two decimals are each written in one place and
// no builder passes them on. Data for the page keep a point and six decimals whatever it is.
#pragma once

#include "solution/settings.hpp"

namespace kurve {

// While it lives, notation() is settings; the notation before it comes back at its end.
class NotationScope {
 public:
  explicit NotationScope(const Settings& settings);
  ~NotationScope();
  NotationScope(const NotationScope&) = delete;
  NotationScope& operator=(const NotationScope&) = delete;

 private:
  Settings previous_;
};

// The notation in force: the default (a point, six decimals) outside every scope.
const Settings& notation();

// The separator the solution writes: ',' or '.'.
char decimal_separator();

}  // namespace kurve

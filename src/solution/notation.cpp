// The one notation of a run.
#include "solution/notation.hpp"

namespace kurve {
namespace {

Settings current;

}  // namespace

NotationScope::NotationScope(const Settings& settings) : previous_(current) {
  current = settings;
}

NotationScope::~NotationScope() {
  current = previous_;
}

const Settings& notation() {
  return current;
}

char decimal_separator() {
  return current.separator == Settings::Separator::Comma ? ',' : '.';
}

}  // namespace kurve

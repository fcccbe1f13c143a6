/*
 * Finds the touches that began on or inside a node; one whose target no longer exists counts for
 * none.
 */
#include "ui/Touch.h"

#include "ui/Node.h"

#include <utility>

namespace ui {

bool Touch::beganOn(const Node& node) const {
  return target && target->isWithin(node);
}

TouchEvent::TouchEvent(std::vector<Touch> touches, std::size_t changed)
    : _touches(std::move(touches)), _changed(changed) {}

std::vector<Touch> TouchEvent::touchesOn(const Node& node) const {
  // Filters a copy, so later listeners still get the full list.
  std::vector<Touch> result = _touches;
  std::erase_if(result, [&node](const Touch& touch) { return !touch.beganOn(node); });
  return result;
}

} // namespace ui

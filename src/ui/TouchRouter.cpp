/*
 * Keeps a list of the fingers that are down and sends their events up the tree from the node first
 * touched. Press records that node and its ancestors; move, release and cancel all go through
 * deliver, which updates the finger and dispatches along the recorded path. Listeners may call
 * back into the router, so deliver uses no reference into the finger list once dispatching has
 * begun.
 */
#include "ui/TouchRouter.h"

#include "ui/Container.h"

#include <algorithm>
#include <utility>

namespace ui {

void TouchRouter::press(int id, Point position) {
  // An id that is still down lost its release, so its old touch is ended first.
  cancel(id);
  Node* target = _root.hitTest(position);
  if (target == nullptr) {
    target = &_root;
  }
  Finger finger{{.id = id, .position = position, .target = target}, {}};
  for (Node* node = target; node != nullptr; node = node->parent()) {
    finger.path.emplace_back(node);
  }
  _fingers.push_back(std::move(finger));
  deliver(id, TouchPhase::Began, position);
}

void TouchRouter::move(int id, Point position) {
  deliver(id, TouchPhase::Moved, position);
}

void TouchRouter::release(int id, Point position) {
  deliver(id, TouchPhase::Ended, position);
}

void TouchRouter::cancelAll() {
  while (!_fingers.empty()) {
    cancel(_fingers.front().touch.id);
  }
}

void TouchRouter::cancel(int id) {
  if (const auto finger = find(id); finger != _fingers.end()) {
    finger->touch.cancelled = true;
    deliver(id, TouchPhase::Ended, finger->touch.position);
  }
}

void TouchRouter::deliver(int id, TouchPhase phase, Point position) {
  const auto finger = find(id);
  if (finger == _fingers.end()) {
    return;
  }
  const bool ends = phase == TouchPhase::Ended;
  Touch& touch = finger->touch;
  touch.previous = std::exchange(touch.position, position);
  // An ending touch also counts as cancelled if its target is gone or has left the tree.
  touch.cancelled = touch.cancelled || (ends && !touch.beganOn(_root));

  std::vector<Touch> touches;
  for (const Finger& each : _fingers) {
    touches.push_back(each.touch);
    touches.back().phase = each.touch.id == id ? phase : TouchPhase::Stationary;
  }
  TouchEvent event(std::move(touches), static_cast<std::size_t>(finger - _fingers.begin()));
  // The path is copied and the index taken before the erase, which invalidates the iterator.
  // Erasing before dispatch also lets cancelAll make progress whatever the listeners do.
  const auto path = finger->path;
  if (ends) {
    _fingers.erase(finger);
  }

  for (const auto& node : path) {
    // An ended finger is already off the list, so its absence means a cancellation only in the
    // other phases.
    const bool cancelledByListener = !ends && find(id) == _fingers.end();
    if (event.consumed() || cancelledByListener) {
      return;
    }
    if (node) {
      const auto held = node.lock();
      node->touched.dispatch(event);
    }
  }
}

std::vector<TouchRouter::Finger>::iterator TouchRouter::find(int id) {
  return std::ranges::find(_fingers, id, [](const Finger& finger) { return finger.touch.id; });
}

} // namespace ui

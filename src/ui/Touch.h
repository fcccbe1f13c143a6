#pragma once

#include "base/Object.h"
#include "ui/Geometry.h"

#include <vector>

namespace ui {

class Node;

/// `Stationary` is a finger that rests while the event is about another one.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the screen. Positions are in stage units.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Point position{};
  Point previous{};
  /// The node on which the touch began.
  base::Weak<Node> target;
  /// Set on an `Ended` that is no release at all: all touches were cleared, or the target has left
  /// the stage. Whatever the touch started should be wound up, but nothing should fire. A finger
  /// lifted far from its target is still a release.
  bool cancelled = false;

  Point movement() const { return position - previous; }
  /// Whether it began on `node` or on something inside it.
  bool beganOn(const Node& node) const;
};

/// One finger has gone down, moved or gone up. The event goes to the node on which that touch
/// began, wherever the finger is now, and then to that node's ancestors.
class TouchEvent {
public:
  /// `touches` are all the fingers that are down, oldest first; `changed` indexes them.
  TouchEvent(std::vector<Touch> touches, std::size_t changed);

  /// The finger that the event is about.
  const Touch& touch() const { return _touches[_changed]; }
  /// Every finger that began on `node` or inside it, oldest first.
  std::vector<Touch> touchesOn(const Node& node) const;

  /// Keeps the event from the ancestors of the node whose listener is running.
  void consume() { _consumed = true; }
  bool consumed() const { return _consumed; }

private:
  std::vector<Touch> _touches;
  std::size_t _changed;
  bool _consumed = false;
};

} // namespace ui

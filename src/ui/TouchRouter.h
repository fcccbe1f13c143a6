#pragma once

#include "ui/Touch.h"

namespace ui {

/// Follows the fingers on a display tree and delivers their events.
class TouchRouter {
public:
  explicit TouchRouter(Node& root) : _root(root) {}

  void press(int id, Point position);
  /// These two ignore a finger that is not down.
  void move(int id, Point position);
  void release(int id, Point position);
  /// Ends every touch as cancelled. The fingers count again once they are put down anew.
  void cancelAll();

private:
  struct Finger {
    Touch touch;
    /// The target and its ancestors when the touch began.
    std::vector<base::Weak<Node>> path;
  };

  void cancel(int id);
  void deliver(int id, TouchPhase phase, Point position);
  std::vector<Finger>::iterator find(int id);

  Node& _root;
  std::vector<Finger> _fingers;
};

} // namespace ui

/*
 * Keeps the child list and each child's `_parent` in step and passes stage notices, bounds, hits
 * and drawing down the tree. Links are made in `addChildAt` and cut in `detach` or the destructor.
 * Notices run listeners that may change the tree, so the methods that send them work on a copy of
 * the list or hold the objects they still need.
 */
#include "ui/Container.h"

#include "base/Error.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ui {

Container::~Container() {
  for (const auto& child : _children) {
    // Children may outlive the container. They get no notice here.
    child->_parent = nullptr;
    child->_onStage = false;
  }
}

void Container::addChild(const base::Ref<Node>& child) {
  addChildAt(child, _children.size());
}

void Container::addChildAt(base::Ref<Node> child, std::size_t index) {
  // A loop of parents would make the walks up the tree, such as `isWithin`, endless.
  if (!child || isWithin(*child)) {
    throw base::Error("A container cannot hold null, itself or its own ancestor");
  }
  const auto self = base::hold(this);
  if (child->_parent == this) {
    // Erased before the index is used: in A, B, C, moving A to 2 gives B, C, A.
    std::erase(_children, child);
  } else {
    child->removeFromParent();
  }
  // Worked out only now, because listeners told of the removal may have changed the list.
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, _children.size()));
  _children.insert(_children.begin() + place, child);
  child->_parent = this;
  // If a removal listener adds the child back, this tells the `detach` still under way to leave it
  // in place.
  child->_leaving = false;
  child->refreshStageState();
}

void Container::removeChild(const base::Ref<Node>& child) {
  if (child && child->_parent == this) {
    detach(*child);
  }
}

void Container::removeChildren() {
  const auto self = base::hold(this);
  for (const auto& child : std::vector(_children)) {
    // Names the base version, as an override may pass the call to an inner container.
    Container::removeChild(child);
  }
}

void Container::disposeChildren() {
  const auto self = base::hold(this);
  for (const auto& child : std::vector(_children)) {
    // Disposing an earlier child may have moved this one elsewhere.
    if (child->_parent != this) {
      continue;
    }
    detach(*child);
    if (!child->borrowed) {
      child->dispose();
    }
  }
}

void Container::detach(Node& child) {
  const auto self = base::hold(this);
  const auto held = base::share(&child);
  // The list may hold the last reference, and the child is still needed after the erasure.
  child._leaving = true;
  child.refreshStageState();
  // A listener may have removed the child already, or added it somewhere anew.
  if (std::exchange(child._leaving, false)) {
    std::erase(_children, held);
    child._parent = nullptr;
  }
}

Rect Container::boundsUnder(const Affine& map) const {
  // Starting from an empty `Rect` would pull the origin into the union.
  std::optional<Rect> all;
  for (const auto& child : _children) {
    const Rect one = child->boundsUnder(combined(map, child->transform()));
    all = all ? all->united(one) : one;
  }
  return all.value_or(mapped(map, Rect{}));
}

void Container::dispose() {
  const auto self = base::hold(this);
  // The whole subtree leaves the stage first, so the children are told while they are still in
  // place.
  Node::dispose();
  disposeChildren();
}

Node* Container::hitTestLocal(Point point) {
  // Backwards, since the last child is drawn on top.
  for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
    if (Node* hit = (*child)->hitTest(point)) {
      return hit;
    }
  }
  return nullptr;
}

void Container::accept(Visitor& visitor, const Placement& placement) {
  for (const auto& child : _children) {
    child->walk(visitor, placement);
  }
}

void Container::refreshStageState() {
  Node::refreshStageState();
  for (const auto& child : std::vector(_children)) {
    child->refreshStageState();
  }
}

void Container::findFrameListeners(std::vector<base::Weak<Node>>& nodes) {
  Node::findFrameListeners(nodes);
  for (const auto& child : _children) {
    child->findFrameListeners(nodes);
  }
}

} // namespace ui

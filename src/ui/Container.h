#pragma once

#include "ui/Node.h"

namespace ui {

/// A node that holds others; later children are drawn over earlier ones. Its bounds are theirs, and
/// an empty one is a point at its origin.
class Container : public Node {
public:
  ~Container() override;

  /// Puts the child on top, taking it from any other parent. If it is here already it is only
  /// reordered, and no stage notice is sent. A subclass may send children on to an inner container.
  virtual void addChild(const base::Ref<Node>& child);
  /// The same, always on this very container; 0 is the bottom, and too high an index is the top.
  void addChildAt(base::Ref<Node> child, std::size_t index);

  /// Makes a node and adds it with `addChild`.
  template <std::derived_from<Node> T, class... Args> base::Ref<T> addNew(Args&&... args) {
    auto child = base::make<T>(std::forward<Args>(args)...);
    addChild(child);
    return child;
  }

  /// Does nothing for null, or for a node that is not a child.
  virtual void removeChild(const base::Ref<Node>& child);
  /// Takes every child off and disposes none.
  virtual void removeChildren();
  /// Disposes every child but the borrowed ones, which are only taken off.
  void disposeChildren();

  const std::vector<base::Ref<Node>>& children() const { return _children; }
  /// Whether the node lies inside this container, at any depth. False for null.
  bool contains(const base::Ref<Node>& node) const { return node && node->isWithin(*this); }

  Rect boundsUnder(const Affine& map) const override;
  /// Also disposes the children.
  void dispose() override;

protected:
  Node* hitTestLocal(Point point) override;
  void accept(Visitor& visitor, const Placement& placement) override;
  void refreshStageState() override;
  void findFrameListeners(std::vector<base::Weak<Node>>& nodes) override;

private:
  friend class Node;

  void detach(Node& child);

  std::vector<base::Ref<Node>> _children;
};

} // namespace ui

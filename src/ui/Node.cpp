/*
 * Places a node in its parent and answers for bounds, hits, drawing and stage state. `transform`
 * is built anew from position, scale, pivot and rotation on each call, so the setters have nothing
 * to refresh. Questions about the stage, locks and ancestry climb the `_parent` chain. `hitTest`
 * and `walk` go down instead, and leave to virtual methods what differs between leaves and
 * containers.
 */
#include "ui/Node.h"

#include "ui/Container.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {
namespace {

std::size_t liveNodes = 0;

} // namespace

Node::Node() {
  ++liveNodes;
}

Node::~Node() {
  --liveNodes;
}

std::size_t Node::liveCount() {
  return liveNodes;
}

void Node::setAlpha(double alpha) {
  _alpha = std::clamp(alpha, 0.0, 1.0);
}

void Node::setWidth(double width) {
  // The width is measured at scale 1: if that gives 40, a wanted 100 sets the scale to 2.5.
  // Without extent the old scale comes back.
  const double before = std::exchange(_scale.x, 1);
  const double unscaled = this->width();
  _scale.x = unscaled > 0 ? width / unscaled : before;
}

void Node::setHeight(double height) {
  const double before = std::exchange(_scale.y, 1);
  const double unscaled = this->height();
  _scale.y = unscaled > 0 ? height / unscaled : before;
}

void Node::setSize(double width, double height) {
  setWidth(width);
  setHeight(height);
}

void Node::centreOn(double x, double y) {
  // Moves by the distance still missing, so pivot and rotation need no care.
  _position += Point(x, y) - bounds().centre();
}

Affine Node::transform() const {
  const Point turn = _rotation == 0 ? Point(1, 0) : Point(std::cos(_rotation), std::sin(_rotation));
  const Point across = turn * _scale.x;
  const Point down = Point(-turn.y, turn.x) * _scale.y;
  // Puts the pivot on `_position`: with x = 50, scale 2 and pivot 10, the origin lands at 30, and
  // 30 + 2 * 10 = 50.
  return {across, down, _position - across * _pivot.x - down * _pivot.y};
}

Affine Node::stageTransform() const {
  return _parent != nullptr ? combined(_parent->stageTransform(), transform()) : transform();
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->isWithin(ancestor));
}

bool Node::isLocked() const {
  return locked || (_parent != nullptr && _parent->isLocked());
}

void Node::removeFromParent() {
  if (_parent != nullptr) {
    _parent->detach(*this);
  }
}

void Node::bringToFront() {
  if (_parent != nullptr) {
    // Uses `addChildAt` because `addChild` may be overridden to fill an inner container. The index
    // is clamped once the node has been taken out.
    _parent->addChildAt(base::share(this), _parent->children().size());
  }
}

Node* Node::hitTest(Point inParent) {
  // A scale of 0 flattens the plane, and `inverted` would send every point to the origin.
  if (!visible || !touchable || _scale.x == 0 || _scale.y == 0) {
    return nullptr;
  }
  return hitTestLocal(mapped(inverted(transform()), inParent));
}

Node* Node::hitTestLocal(Point point) {
  return boundsUnder(Affine(1)).contains(point) ? this : nullptr;
}

void Node::walk(Visitor& visitor, const Placement& ofParent) {
  if (visible && _alpha > 0 && _scale.x != 0 && _scale.y != 0) {
    // Alpha multiplies on the way down: 0.5 inside 0.5 is drawn at 0.25.
    accept(visitor, {combined(ofParent.toScreen, transform()), ofParent.alpha * _alpha,
                     blendMode == BlendMode::Inherit ? ofParent.blend : blendMode});
  }
}

void Node::refreshStageState() {
  const bool onStage = _parent != nullptr && _parent->_onStage && !_leaving;
  // Only a change is told, so reordering within a parent stays silent. The flag is set before the
  // dispatch, so listeners see the new state.
  if (onStage != _onStage) {
    _onStage = onStage;
    (onStage ? addedToStage : removedFromStage).dispatch();
  }
}

void Node::findFrameListeners(std::vector<base::Weak<Node>>& nodes) {
  if (!enterFrame.empty()) {
    nodes.emplace_back(this);
  }
}

void Node::dispose() {
  // The parent may hold the last reference, and the node must outlast its own removal.
  const auto self = base::hold(this);
  removeFromParent();
  Object::dispose();
}

} // namespace ui

/*
 * Places nodes in a tree and converts between their position, angles, scale and pivot and a
 * matrix. Angles are in degrees, and the axes derived from them are cached until an angle changes.
 * A parent owns its children by reference while a child has only a plain pointer back, so whatever
 * unlinks a child must also clear that pointer. Scene queries walk these pointers to the root and
 * store nothing.
 */
#include "scene/Node.h"

#include "base/Error.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace scene {
namespace {

std::size_t liveNodes = 0;

/// The angles of the rotation with the given unit axes.
base::Vec3 anglesOf(const base::Vec3& right, const base::Vec3& up, const base::Vec3& forward) {
  constexpr double nearlyVertical = 1e-6;
  const double level = std::hypot(forward.x, forward.z);
  // The level part is never negative, so the pitch stays within -90 to 90; a forward axis of (0,
  // 1, 0) gives -90.
  const double pitch = base::toDegrees(std::atan2(-forward.y, level));
  if (level < nearlyVertical) {
    // Heading and roll turn about the same axis here, so the heading takes it all.
    return {pitch, base::toDegrees(std::atan2(-right.z, right.x)), 0};
  }
  // right.y and up.y are the sine and cosine of the roll, both multiplied by the cosine of the
  // pitch, which cancels out.
  return {pitch, base::toDegrees(std::atan2(forward.x, forward.z)),
          base::toDegrees(std::atan2(right.y, up.y))};
}

} // namespace

Node::Node() {
  ++liveNodes;
}

Node::~Node() {
  // Children can outlive this node through other references and must not keep a pointer to it.
  removeChildren();
  --liveNodes;
}

std::size_t Node::liveCount() {
  return liveNodes;
}

void Node::setRotationX(double degrees) {
  setOwnRotation({degrees, _rotation.y, _rotation.z});
}

void Node::setRotationY(double degrees) {
  setOwnRotation({_rotation.x, degrees, _rotation.z});
}

void Node::setRotationZ(double degrees) {
  setOwnRotation({_rotation.x, _rotation.y, degrees});
}

void Node::setOwnRotation(const base::Vec3& degrees) {
  // Setting the same angles again keeps the cached axes, but axes that are already stale must stay
  // so.
  _axesStale = _axesStale || degrees != _rotation;
  _rotation = degrees;
}

void Node::setRotation(const base::Vec3& degrees) {
  setRotationX(degrees.x);
  setRotationY(degrees.y);
  setRotationZ(degrees.z);
}

void Node::setScale(double scale) {
  setScaleX(scale);
  setScaleY(scale);
  setScaleZ(scale);
}

void Node::scaleBy(double factor) {
  setScaleX(scaleX() * factor);
  setScaleY(scaleY() * factor);
  setScaleZ(scaleZ() * factor);
}

// The target is in the parent's space, like the position. A target 10 up and 10 ahead along z
// gives a pitch of -45 and a heading of 0.
void Node::lookAt(const base::Vec3& target) {
  const base::Vec3 way = target - _position;
  if (way == base::Vec3(0)) {
    return;
  }
  const double level = std::hypot(way.x, way.z);
  // Straight up or down has no heading of its own, so the present one is kept instead of jumping
  // to 0.
  const double heading = level > 0 ? base::toDegrees(std::atan2(way.x, way.z)) : _rotation.y;
  setOwnRotation({base::toDegrees(std::atan2(-way.y, level)), heading, 0});
}

const glm::dmat3& Node::axes() const {
  if (_axesStale) {
    const base::Vec3 radians = _rotation * base::toRadians(1);
    const base::Vec3 s = glm::sin(radians);
    const base::Vec3 c = glm::cos(radians);
    // The rotation applies roll first, then pitch, then heading. These are the right and up axes
    // before the roll, which then mixes them by its sine and cosine; forward is not affected by
    // roll.
    const base::Vec3 unrolledRight(c.y, 0, -s.y);
    const base::Vec3 unrolledUp(s.x * s.y, c.x, s.x * c.y);
    _axes = glm::dmat3(c.z * unrolledRight + s.z * unrolledUp,
                       c.z * unrolledUp - s.z * unrolledRight, {c.x * s.y, -s.x, c.x * c.y});
    _axesStale = false;
  }
  return _axes;
}

base::Mat4 Node::transform() const {
  const glm::dmat3& turned = axes();
  const glm::dmat3 linear(turned[0] * _scale.x, turned[1] * _scale.y, turned[2] * _scale.z);
  base::Mat4 result(linear);
  // The pivot is the point that turning and scaling leave in place. With a pivot of (1, 0, 0), a
  // heading of 90 and no offset, the node's origin moves to (1, 0, 1) while the pivot stays at (1,
  // 0, 0).
  result[3] = glm::dvec4(_position + (_pivot - linear * _pivot), 1);
  return result;
}

void Node::setTransform(const base::Mat4& transform) {
  const glm::dmat3 linear(transform);
  _scale = {glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])};
  // Lengths lose their sign, so a mirrored matrix is recognised by its determinant and the
  // mirroring is put on x, whichever axis had it.
  if (glm::determinant(linear) < 0) {
    _scale.x = -_scale.x;
  }
  const base::Vec3 forward = base::normalizedOr(linear[2], {0, 0, 1});
  const base::Vec3 up = base::normalizedOr(linear[1], {0, 1, 0});
  // Right is rebuilt from up and forward, and up again from those, so shear is dropped and the
  // mirroring does not reach the angles.
  const base::Vec3 right = base::normalizedOr(glm::cross(up, forward), {1, 0, 0});
  setOwnRotation(anglesOf(right, glm::cross(forward, right), forward));
  _position = base::Vec3(transform[3]) - (_pivot - linear * _pivot);
}

void Node::resetTransform() {
  _position = base::Vec3(0);
  _scale = base::Vec3(1);
  // The pivot is kept; with no rotation and a scale of 1 it has no effect on the matrix.
  setOwnRotation(base::Vec3(0));
}

base::Mat4 Node::sceneTransform() const {
  return _parent != nullptr ? _parent->sceneTransform() * transform() : transform();
}

base::Vec3 Node::scenePosition() const {
  glm::dvec4 point(0, 0, 0, 1);
  // Carrying one point up the tree avoids multiplying whole matrices.
  for (const Node* node = this; node != nullptr; node = node->_parent) {
    point = node->transform() * point;
  }
  return point;
}

base::Vec3 Node::sceneForward() const {
  return base::normalizedOr(sceneTransform()[2], {0, 0, 1});
}

base::Vec3 Node::sceneToLocal(const base::Vec3& point) const {
  const base::Mat4 toScene = sceneTransform();
  // A scale of 0 on any axis cannot be inverted. The test also catches infinite, NaN and
  // vanishingly small determinants.
  if (!std::isnormal(glm::determinant(toScene))) {
    return base::Vec3(0);
  }
  return glm::inverse(toScene) * glm::dvec4(point, 1);
}

void Node::addChild(base::Ref<Node> child) {
  if (!child) {
    throw base::Error("A null node cannot be a child");
  }
  // The check comes before any change, so a refused child keeps its old parent.
  for (const Node* ancestor = this; ancestor != nullptr; ancestor = ancestor->_parent) {
    if (ancestor == child.get()) {
      throw base::Error("A node cannot contain itself");
    }
  }
  child->removeFromParent();
  child->_parent = this;
  _children.push_back(std::move(child));
}

void Node::removeChild(Node* child) {
  if (!contains(child)) {
    return;
  }
  const auto place = std::ranges::find(_children, child, &base::Ref<Node>::get);
  // This reference keeps the child alive after the list lets go of it, until its pointer is
  // cleared.
  const base::Ref<Node> leaving = std::move(*place);
  _children.erase(place);
  leaving->_parent = nullptr;
}

void Node::removeFromParent() {
  if (_parent != nullptr) {
    _parent->removeChild(this);
  }
}

void Node::removeChildren() {
  // The list is emptied first, and the old one holds the children until the loop ends.
  for (const base::Ref<Node>& child : std::exchange(_children, {})) {
    child->_parent = nullptr;
  }
}

void Node::dispose() {
  Object::dispose();
  // This comes last because the parent may hold the last reference to this node. Its children stay
  // attached.
  removeFromParent();
}

void Node::submit(Renderer& /*renderer*/, const base::Mat4& /*toView*/) const {}

} // namespace scene

#pragma once

#include "base/Math.h"
#include "base/Object.h"

#include <string>
#include <vector>

namespace scene {

class Renderer;

/// A place in the 3D tree: a container with a transform. A scene is a node without a parent.
///
/// A node is scaled, then turned about z (roll), x (pitch) and y (heading), all around its pivot,
/// and then moved to its position in its parent's space. A y rotation by a turns (1, 0, 0) into
/// (cos a, 0, -sin a); a positive x rotation pitches forward. Angles stay as they were set.
class Node : public base::Object {
public:
  Node();
  ~Node() override;

  std::string name;
  /// A hidden node hides everything under it.
  bool visible = true;

  const base::Vec3& position() const { return _position; }
  double x() const { return _position.x; }
  double y() const { return _position.y; }
  double z() const { return _position.z; }
  void setPosition(const base::Vec3& position) { _position = position; }
  void setX(double x) { _position.x = x; }
  void setY(double y) { _position.y = y; }
  void setZ(double z) { _position.z = z; }

  // A subclass may redirect these to one of its parts; the node's own transform ignores that.
  virtual double rotationX() const { return _rotation.x; }
  virtual double rotationY() const { return _rotation.y; }
  virtual double rotationZ() const { return _rotation.z; }
  virtual void setRotationX(double degrees);
  virtual void setRotationY(double degrees);
  virtual void setRotationZ(double degrees);
  virtual double scaleX() const { return _scale.x; }
  virtual double scaleY() const { return _scale.y; }
  virtual double scaleZ() const { return _scale.z; }
  virtual void setScaleX(double scale) { _scale.x = scale; }
  virtual void setScaleY(double scale) { _scale.y = scale; }
  virtual void setScaleZ(double scale) { _scale.z = scale; }

  // Shorthands for the accessors above.
  base::Vec3 rotation() const { return {rotationX(), rotationY(), rotationZ()}; }
  void setRotation(const base::Vec3& degrees);
  /// The same scale on all three axes.
  void setScale(double scale);
  /// Multiplies the scale on all three axes.
  void scaleBy(double factor);
  /// Adds to the x rotation.
  void pitch(double degrees) { setRotationX(rotationX() + degrees); }
  /// Adds to the y rotation.
  void yaw(double degrees) { setRotationY(rotationY() + degrees); }

  /// The point of the node's own space that stays in place when it turns or scales.
  const base::Vec3& pivot() const { return _pivot; }
  void setPivot(const base::Vec3& pivot) { _pivot = pivot; }

  /// Points the node's own z axis at `target`, given in the parent's space, without roll. The
  /// heading (-180..180) stays when the target is straight above or below; nothing changes when it
  /// is at the node's position.
  void lookAt(const base::Vec3& target);

  /// From the node's space to its parent's.
  base::Mat4 transform() const;
  /// Takes the position, rotation and scale that come closest to `transform`.
  void setTransform(const base::Mat4& transform);
  /// Position 0, no rotation, scale 1. The pivot stays.
  void resetTransform();

  /// From the node's space to that of the root of its tree.
  base::Mat4 sceneTransform() const;
  /// Where the node's origin is in the scene.
  base::Vec3 scenePosition() const;
  /// The node's z axis in the scene, at length 1.
  base::Vec3 sceneForward() const;
  /// A point of the scene in the node's space; the origin while a scale is 0.
  base::Vec3 sceneToLocal(const base::Vec3& point) const;

  Node* parent() const { return _parent; }
  const std::vector<base::Ref<Node>>& children() const { return _children; }
  /// Whether `node` is a direct child.
  bool contains(const Node* node) const { return node != nullptr && node->_parent == this; }
  /// Takes `child` from its former parent, keeping its local transform.
  void addChild(base::Ref<Node> child);
  /// Does nothing unless `child` is a direct child. It may release the last reference to it.
  void removeChild(Node* child);
  /// Does nothing without a parent. It may release the last reference to this node.
  void removeFromParent();
  void removeChildren();

  /// Also leaves the parent, like `removeFromParent`. The children are not disposed.
  void dispose() override;

  static std::size_t liveCount();

protected:
  friend class Renderer;
  /// Hands the renderer whatever the node itself shows.
  virtual void submit(Renderer& renderer, const base::Mat4& toView) const;

private:
  void setOwnRotation(const base::Vec3& degrees);
  const glm::dmat3& axes() const;

  base::Vec3 _position{0};
  base::Vec3 _rotation{0};
  base::Vec3 _scale{1};
  base::Vec3 _pivot{0};
  /// `_rotation` as a matrix, worked out when it is needed.
  mutable glm::dmat3 _axes{1};
  mutable bool _axesStale = false;

  Node* _parent = nullptr;
  std::vector<base::Ref<Node>> _children;
};

} // namespace scene

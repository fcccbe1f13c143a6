#pragma once

#include "scene/Camera.h"

#include <optional>

namespace scene {

/// The base of what moves a camera while keeping it turned toward an object or a point.
class LookAtController : public base::Object {
public:
  explicit LookAtController(base::Ref<Camera> target = nullptr,
                            base::Ref<Node> lookAtObject = nullptr);

  /// While this is on, a change makes the camera's view call `update` once before its next frame.
  bool autoUpdate = true;

  const base::Ref<Camera>& target() const { return _target; }

  /// Setting the object or the position clears the other.
  const base::Ref<Node>& lookAtObject() const { return _lookAtObject; }
  void setLookAtObject(base::Ref<Node> object);
  const std::optional<base::Vec3>& lookAtPosition() const { return _lookAtPosition; }
  void setLookAtPosition(const base::Vec3& position);

  /// Places and turns the camera.
  virtual void update() = 0;
  /// The view's call: runs `update` if a change has been noted since the last such call.
  void updateIfChanged();

protected:
  void notifyChanged();

private:
  base::Ref<Camera> _target;
  base::Ref<Node> _lookAtObject;
  std::optional<base::Vec3> _lookAtPosition;
  bool _changed = false;
};

} // namespace scene

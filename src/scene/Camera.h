#pragma once

#include "scene/Node.h"

namespace scene {

class LookAtController;

/// A perspective projection.
struct Lens {
  /// From the bottom of the view to its top.
  double fieldOfView = 60;
  double nearDistance = 20;
  double farDistance = 3000;

  /// From the camera's space to clip space, for a view of the given width over height.
  base::Mat4 projection(double aspect) const;
};

/// The node that a view looks from, along its z axis.
class Camera : public Node {
public:
  Lens lens;
  /// Set by the controller that moves this camera.
  base::Weak<LookAtController> controller;
};

} // namespace scene

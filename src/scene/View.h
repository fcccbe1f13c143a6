#pragma once

#include "gpu/Device.h"
#include "scene/Camera.h"

#include <memory>

namespace scene {

/// Shows a scene through a camera on the whole screen. It neither clears nor presents the frame.
class View {
public:
  View(base::Ref<Node> scene, base::Ref<Camera> camera, gpu::Size size);
  ~View();

  base::Ref<Node> scene;
  base::Ref<Camera> camera;
  /// In pixels.
  gpu::Size size;

  /// Lets the camera's controller catch up, also while drawing is off, and then draws.
  void render();
  /// Draws the scene as it is.
  void draw();

  /// Where a point of the scene appears: x and y in pixels from the top left corner, and z its
  /// depth in front of the camera. Behind the camera z is negative, and x and y are mirrored.
  base::Vec3 project(const base::Vec3& point) const;

private:
  base::Mat4 projection() const;

  std::unique_ptr<Renderer> _renderer;
};

} // namespace scene

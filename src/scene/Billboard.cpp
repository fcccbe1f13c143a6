#include "scene/Billboard.h"

#include "scene/Renderer.h"

#include <algorithm>

namespace scene {

Billboard::Billboard(base::Ref<Material> material, double width, double height)
    : material(std::move(material)), width(width), height(height) {}

void Billboard::setAlpha(double alpha) {
  _alpha = std::clamp(alpha, 0.0, 1.0);
}

void Billboard::submit(Renderer& renderer, const base::Mat4& toView) const {
  if (!material) {
    return;
  }
  // The flat unit square is stood up in the camera's space, with its top edge up.
  static const base::Ref<Geometry> square = Geometry::plane(1, 1);
  const base::Mat4 facingCamera({width * glm::length(toView[0]), 0, 0, 0}, {0, 0, -1, 0},
                                {0, height * glm::length(toView[1]), 0, 0}, toView[3]);
  renderer.add(*square, *material, facingCamera, _alpha);
}

} // namespace scene

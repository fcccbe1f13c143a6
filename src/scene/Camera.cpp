/*
 * Builds a left-handed perspective matrix whose depth runs from -1 at nearDistance to 1 at
 * farDistance.
 */
#include "scene/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace scene {

base::Mat4 Lens::projection(double aspect) const {
  return glm::perspectiveLH_NO(base::toRadians(fieldOfView), aspect, nearDistance, farDistance);
}

} // namespace scene

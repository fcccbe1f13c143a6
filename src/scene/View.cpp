/*
 * Draws a scene through its camera and works out where a point lands on the screen. Both go from
 * scene to camera space and then through the same lens projection. The renderer is made at the
 * first draw while drawing is on, since its triangle stream asks for the current device.
 */
#include "scene/View.h"

#include "scene/LookAtController.h"
#include "scene/Renderer.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace scene {

View::View(base::Ref<Node> scene, base::Ref<Camera> camera, gpu::Size size)
    : scene(std::move(scene)), camera(std::move(camera)), size(size) {}

// Defined here because unique_ptr needs the complete Renderer to delete it.
View::~View() = default;

void View::render() {
  if (camera->controller) {
    camera->controller->updateIfChanged();
  }
  draw();
}

void View::draw() {
  if (!gpu::drawing()) {
    return;
  }
  if (!_renderer) {
    _renderer = std::make_unique<Renderer>();
  }
  _renderer->draw(*scene, glm::inverse(camera->sceneTransform()), projection());
}

base::Vec3 View::project(const base::Vec3& point) const {
  constexpr double leastDepth = 1e-6;
  const base::Vec3 seen = camera->sceneToLocal(point);
  // Only the divisor is kept away from 0; the returned z is the unchanged depth.
  const double depth = std::abs(seen.z) < leastDepth ? leastDepth : seen.z;
  const base::Vec2 fromCentre = base::Vec2(projection() * glm::dvec4(seen, 1)) / depth;
  // On 800 by 600 pixels, fromCentre (0.5, 0.5) gives x = 600 and y = 150.
  return {(1 + fromCentre.x) * size.width / 2, (1 - fromCentre.y) * size.height / 2, seen.z};
}

base::Mat4 View::projection() const {
  return camera->lens.projection(static_cast<double>(size.width) / size.height);
}

} // namespace scene

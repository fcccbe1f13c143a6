/*
 * Holds triangle lists that are checked once, on construction, and then moved in place. The
 * constructor and the transforms both end by measuring, so the bounds follow the vertices.
 */
#include "scene/Geometry.h"

#include "base/Error.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace scene {

Geometry::Geometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
  const auto isVertex = [this](std::uint32_t index) { return index < _vertices.size(); };
  if (_indices.size() % 3 != 0 || !std::ranges::all_of(_indices, isVertex)) {
    throw base::Error("the indices do not make triangles of the vertices");
  }
  // Infinity and NaN survive addition, so one test of the sum covers all five numbers.
  const auto isFinite = [](const Vertex& v) {
    return std::isfinite(v.position.x + v.position.y + v.position.z + v.uv.x + v.uv.y);
  };
  if (!std::ranges::all_of(_vertices, isFinite)) {
    throw base::Error("a vertex is not a finite number");
  }
  measure();
}

base::Ref<Geometry> Geometry::fromRightHanded(std::vector<Vertex> vertices,
                                              std::vector<std::uint32_t> indices) {
  for (Vertex& vertex : vertices) {
    vertex.position.x = -vertex.position.x;
  }
  // glTF winds its fronts counter-clockwise, so corners 0, 1, 2 become 0, 2, 1 to run clockwise.
  // An incomplete last triangle is left alone here and refused by the constructor.
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    std::swap(indices[first + 1], indices[first + 2]);
  }
  return base::make<Geometry>(std::move(vertices), std::move(indices));
}

base::Ref<Geometry> Geometry::plane(double sizeX, double sizeZ) {
  const auto x = static_cast<float>(sizeX / 2);
  const auto z = static_cast<float>(sizeZ / 2);
  // Seen from above with +z upward, the corners run clockwise from the top left, so both triangles
  // face up.
  std::vector<Vertex> corners{
      {{-x, 0, z}, {0, 0}}, {{x, 0, z}, {1, 0}}, {{x, 0, -z}, {1, 1}}, {{-x, 0, -z}, {0, 1}}};
  return base::make<Geometry>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

void Geometry::scale(double factor) {
  apply(glm::scale(base::Mat4(1), base::Vec3(factor)));
}

void Geometry::rotateX(double degrees) {
  apply(glm::rotate(base::Mat4(1), base::toRadians(degrees), {1, 0, 0}));
}

void Geometry::rotateY(double degrees) {
  apply(glm::rotate(base::Mat4(1), base::toRadians(degrees), {0, 1, 0}));
}

void Geometry::apply(const base::Mat4& transform) {
  for (Vertex& vertex : _vertices) {
    vertex.position = transform * glm::dvec4(vertex.position, 1);
  }
  measure();
}

void Geometry::measure() {
  if (_vertices.empty()) {
    return;
  }
  // Starting from a vertex instead of zero keeps the origin out of the box: x values from 5 to 8
  // give a width of 3, not 8.
  _bounds.min = _bounds.max = _vertices.front().position;
  for (const Vertex& vertex : _vertices) {
    _bounds.min = glm::min(_bounds.min, base::Vec3(vertex.position));
    _bounds.max = glm::max(_bounds.max, base::Vec3(vertex.position));
  }
}

} // namespace scene

#pragma once

#include "base/Math.h"
#include "base/Object.h"

#include <cstdint>
#include <vector>

namespace scene {

/// One corner of the triangles of a geometry, in its own space.
struct Vertex {
  glm::vec3 position;
  /// (0, 0) is the picture's top left corner.
  glm::vec2 uv;
};

/// A box along the axes.
struct Bounds {
  base::Vec3 min{0};
  base::Vec3 max{0};

  base::Vec3 size() const { return max - min; }
  base::Vec3 centre() const { return (min + max) / 2.0; }
};

/// Triangles that any number of meshes can share. Seen from its front, a triangle runs clockwise.
class Geometry {
public:
  /// Throws unless the vertices are finite and the indices make whole triangles of them.
  Geometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  /// From the right-handed space of a model file: negates x and reverses every triangle.
  static base::Ref<Geometry> fromRightHanded(std::vector<Vertex> vertices,
                                             std::vector<std::uint32_t> indices);

  /// A rectangle around the origin that lies flat and faces up. Its picture's right edge is at +x
  /// and its top edge at +z.
  static base::Ref<Geometry> plane(double sizeX, double sizeZ);

  /// A promise that, while the surface is opaque, its own fronts hide every back. The backs are
  /// then skipped even in a material for both sides. A model file makes it with a one-sided
  /// material.
  bool solid = false;

  const std::vector<Vertex>& vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& indices() const { return _indices; }
  const Bounds& bounds() const { return _bounds; }

  // These move the vertices themselves, for every mesh that shares them.
  void scale(double factor);
  void rotateX(double degrees);
  void rotateY(double degrees);

private:
  void apply(const base::Mat4& transform);
  void measure();

  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  Bounds _bounds;
};

} // namespace scene

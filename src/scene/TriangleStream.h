#pragma once

#include "gpu/TriangleBuffer.h"
#include "scene/Geometry.h"
#include "scene/Material.h"

#include <vector>

namespace scene {

/// A geometry as one node shows it in one frame.
struct Shape {
  const Geometry* geometry;
  glm::mat4 toClip;
  std::optional<Fog> fog;
  float alpha;
  bool showsBacks;
  /// Opaque triangles may be drawn in any order.
  bool anyOrder;

  /// Whether any part of the geometry's bounds is in view.
  bool mayShow() const;
};

/// Gathers the triangles of one draw call, in clip space.
///
/// Transforming the vertices here lets any number of meshes share the call. It also keeps triangles
/// that cannot be seen from the driver, where each costs many times more when the processor draws.
class TriangleStream {
public:
  TriangleStream();

  void append(const Shape& shape);
  std::size_t triangleCount() const { return (_indices.size() + _crossingIndices.size()) / 3; }
  /// Draws what has been appended with the current program, texture and state, and forgets it.
  void draw();

private:
  struct ClipVertex {
    glm::vec4 position;
    glm::vec2 uv;
    float fog;
    float alpha;
  };

  /// A vertex of the shape being appended.
  struct Corner {
    glm::vec4 position;
    /// In pixels; meaningless when it is outside.
    glm::vec2 onScreen;
    /// A bit for each side of the view that it lies beyond.
    unsigned outside;
    /// Its place in `_vertices`, once a triangle has needed it.
    std::uint32_t index;
  };

  void placeCorners(const Shape& shape);
  bool canBeSeen(const Corner& a, const Corner& b, const Corner& c, bool showsBacks) const;

  /// One sample in the middle of each pixel, so a triangle between the samples leaves no trace.
  bool _dropsSpecks;
  std::vector<Corner> _corners;
  std::vector<ClipVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  /// Triangles that cross the edge of the view. One of them slows its whole neighbourhood in the
  /// buffer down, so they are kept apart.
  std::vector<std::uint32_t> _crossingIndices;
  gpu::TriangleBuffer _buffer;
};

} // namespace scene

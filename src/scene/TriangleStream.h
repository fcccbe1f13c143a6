#pragma once

#include "gpu/TriangleBuffer.h"
#include "scene/Geometry.h"
#include "scene/Material.h"

#include <vector>

namespace scene {

/// The triangles of one frame, in clip space, in a single buffer.
///
/// Transforming the vertices here lets any number of meshes share a draw call, and keeps triangles
/// that face away or lie outside the view from the driver, where each costs many times more when
/// the processor does the drawing.
class TriangleStream {
public:
  TriangleStream();

  /// Whether any part of `bounds` may be in view.
  static bool mayShow(const Bounds& bounds, const glm::mat4& toClip);

  void clear();
  /// Appends the triangles of `geometry` that can be seen.
  void append(const Geometry& geometry, const glm::mat4& toClip, const Material& material,
              float alpha);
  std::size_t indexCount() const { return _indices.size(); }

  /// Hands what has been appended to the GPU, for the `draw` calls that follow.
  void upload();
  void draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
  struct ClipVertex {
    glm::vec4 position;
    glm::vec2 uv;
    float fog;
    float alpha;
  };

  /// A vertex of the geometry being appended.
  struct Corner {
    glm::vec4 position;
    /// A bit for each side of the view that it lies beyond.
    unsigned outside;
    /// Its place in `_vertices`, once a triangle has needed it.
    std::uint32_t index;
  };

  std::vector<Corner> _corners;
  std::vector<ClipVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  gpu::TriangleBuffer _buffer;
};

} // namespace scene

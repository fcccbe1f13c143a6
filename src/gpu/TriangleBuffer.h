#pragma once

#include "gpu/Handle.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace gpu {

/// One input of the vertex shader; its place in the list is its `location`.
struct Attribute {
  enum class Type {
    Float,
    UnitByte, ///< an unsigned byte that the shader sees as 0..1
  };

  int components = 0;
  std::size_t offset = 0;
  Type type = Type::Float;
};

/// Interleaved vertices and the indices that join them into triangles. It needs a device.
class TriangleBuffer {
public:
  enum class Usage { Static, EveryFrame };

  TriangleBuffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  /// Replaces the vertices, e.g. with `std::as_bytes(std::span(vertices))`.
  void setVertices(std::span<const std::byte> vertices, Usage usage);
  /// Replaces the indices, three to a triangle.
  void setIndices(std::span<const std::uint32_t> indices, Usage usage);

  /// One draw call with the current program, texture and state.
  void draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
  Handle _vertexArray{Handle::Kind::VertexArray};
  Handle _vertices{Handle::Kind::Buffer};
  Handle _indices{Handle::Kind::Buffer};
};

} // namespace gpu

/*
 * Keeps vertices and indices in two GL buffers tied together by a vertex array object, which
 * records the attribute layout and the index buffer once, in the constructor. Drawing and
 * refilling indices start by binding that object, while vertices go in through the separate array
 * buffer binding. A fill replaces a buffer's whole store, so new sizes need no new layout.
 */
#include "gpu/TriangleBuffer.h"

#include "gpu/Device.h"

#include <GLES3/gl3.h>

namespace gpu {
namespace {

/// GL takes offsets into a bound buffer in the guise of pointers.
const void* bufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void fill(GLenum target, std::span<const std::byte> bytes, TriangleBuffer::Usage usage) {
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
               usage == TriangleBuffer::Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

} // namespace

TriangleBuffer::TriangleBuffer(std::size_t vertexSize,
                               std::initializer_list<Attribute> attributes) {
  glBindVertexArray(_vertexArray.name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());
  // The vertex array must already be bound, because it records this binding; the vertex buffer is
  // captured by the glVertexAttribPointer calls below instead.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    const bool bytes = attribute.type == Attribute::Type::UnitByte;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          bytes ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(vertexSize),
                          bufferOffset(attribute.offset));
    ++location;
  }
}

void TriangleBuffer::setVertices(std::span<const std::byte> vertices, Usage usage) {
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());
  fill(GL_ARRAY_BUFFER, vertices, usage);
}

void TriangleBuffer::setIndices(std::span<const std::uint32_t> indices, Usage usage) {
  // Brings the index buffer back with it; otherwise the data would land in whichever vertex array
  // was bound last.
  glBindVertexArray(_vertexArray.name());
  fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), usage);
}

void TriangleBuffer::draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(_vertexArray.name());
  // The offset is in bytes: a firstIndex of 6 starts 24 bytes in.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 bufferOffset(firstIndex * sizeof(std::uint32_t)));
  Device::current()->countDraw(indexCount / 3);
}

} // namespace gpu

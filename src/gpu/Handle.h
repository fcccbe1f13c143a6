#pragma once

#include <cstdint>

namespace gpu {

/// The sole owner of one GL object. An object that outlives its device went away with the
/// context, so its handle deletes nothing and reads as empty.
class Handle {
public:
  enum class Kind { Texture, Buffer, VertexArray, Program, Framebuffer, Renderbuffer };

  Handle() = default;
  /// Makes a new object in the current device's context.
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept;
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  unsigned name() const { return _name; }
  explicit operator bool() const;

private:
  Kind _kind = Kind::Texture;
  unsigned _name = 0;
  std::uint32_t _device = 0;
};

} // namespace gpu

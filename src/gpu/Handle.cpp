/*
 * Pairs each GL name with the id of the device that was live when it was made, and deletes the
 * object when its handle goes. A move leaves the name 0 behind, so two handles never delete the
 * same object. The destructor relies on the same test of liveness that callers see.
 */
#include "gpu/Handle.h"

#include "base/Error.h"
#include "gpu/Device.h"

#include <GLES3/gl3.h>

#include <utility>

namespace gpu {

Handle::Handle(Kind kind) : _kind(kind) {
  if (Device::current() == nullptr) {
    throw base::Error("A GPU object was made without a device");
  }
  _device = Device::current()->id();
  switch (kind) {
  case Kind::Texture:
    glGenTextures(1, &_name);
    break;
  case Kind::Buffer:
    glGenBuffers(1, &_name);
    break;
  case Kind::VertexArray:
    glGenVertexArrays(1, &_name);
    break;
  case Kind::Program:
    _name = glCreateProgram();
    break;
  case Kind::Framebuffer:
    glGenFramebuffers(1, &_name);
    break;
  case Kind::Renderbuffer:
    glGenRenderbuffers(1, &_name);
    break;
  }
}

Handle::Handle(Handle&& other) noexcept
    : _kind(other._kind), _name(std::exchange(other._name, 0)), _device(other._device) {}

// The old object ends up in `taken`, which deletes it on return. A handle moved onto itself gets
// its name back through the swap.
Handle& Handle::operator=(Handle&& other) noexcept {
  Handle taken(std::move(other));
  std::swap(_kind, taken._kind);
  std::swap(_name, taken._name);
  std::swap(_device, taken._device);
  return *this;
}

Handle::~Handle() {
  if (!*this) {
    return;
  }
  switch (_kind) {
  case Kind::Texture:
    glDeleteTextures(1, &_name);
    break;
  case Kind::Buffer:
    glDeleteBuffers(1, &_name);
    break;
  case Kind::VertexArray:
    glDeleteVertexArrays(1, &_name);
    break;
  case Kind::Program:
    glDeleteProgram(_name);
    break;
  case Kind::Framebuffer:
    glDeleteFramebuffers(1, &_name);
    break;
  case Kind::Renderbuffer:
    glDeleteRenderbuffers(1, &_name);
    break;
  }
}

// A later device may give out the same numbers, so the name alone proves nothing.
Handle::operator bool() const {
  return _name != 0 && Device::current() != nullptr && Device::current()->id() == _device;
}

} // namespace gpu

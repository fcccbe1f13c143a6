#pragma once

#include "gpu/Handle.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <string_view>

namespace gpu {

/// A linked pair of GLSL ES 3.00 shaders. It needs a device.
///
/// The sources carry no version or precision lines: everything is `highp`, because a software
/// renderer pays for every conversion to half floats. Vertex inputs name their place with
/// `layout(location = N)`, and the one `sampler2D` reads the texture bound last.
class Program {
public:
  /// Where a uniform lives. Setting one that the shaders do not use does nothing.
  struct Uniform {
    int location = -1;
  };

  /// Raises an error with the compiler's log when the sources are wrong.
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  Uniform uniform(const char* name) const;

  /// Makes this the program of the draws and of the `set` calls that follow.
  void use() const;
  static void set(Uniform uniform, const glm::vec4& value);
  static void set(Uniform uniform, const glm::mat4& value);

private:
  Handle _handle;
};

} // namespace gpu

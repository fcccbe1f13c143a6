/*
 * Compiles and links a pair of shaders, and raises an error with the driver's log if either step
 * fails. Uniforms are looked up in the linked program and can be kept for its lifetime. Setting
 * one writes to whichever program is in use, so `use` has to come before `set`.
 */
#include "gpu/Program.h"

#include "base/Error.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <string>

namespace gpu {
namespace {

constexpr std::string_view preamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

using Log = std::array<char, 1024>;

/// The program keeps the compiled shader alive.
void attachShader(GLuint program, GLenum stage, std::string_view body) {
  // GLSL wants the version before anything else, so the preamble goes in front of the body.
  const std::string source = std::string(preamble).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);

  // The status and log are read first, and the shader is handed to the program before any throw.
  // The program's handle then frees both when the constructor fails.
  GLint compiled = GL_FALSE;
  // Zeroed, so a driver that writes no log leaves an empty string.
  Log log{};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  if (compiled == GL_FALSE) {
    throw base::Error(std::string("A shader does not compile: ") + log.data());
  }
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _handle(Handle::Kind::Program) {
  attachShader(_handle.name(), GL_VERTEX_SHADER, vertexSource);
  attachShader(_handle.name(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_handle.name());

  GLint linked = GL_FALSE;
  glGetProgramiv(_handle.name(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    Log log{};
    glGetProgramInfoLog(_handle.name(), static_cast<GLsizei>(log.size()), nullptr, log.data());
    throw base::Error(std::string("A pair of shaders does not link: ") + log.data());
  }
}

Program::Uniform Program::uniform(const char* name) const {
  return {glGetUniformLocation(_handle.name(), name)};
}

void Program::use() const {
  glUseProgram(_handle.name());
}

void Program::set(Uniform uniform, const glm::vec4& value) {
  glUniform4fv(uniform.location, 1, glm::value_ptr(value));
}

// No transposing: glm stores matrices by column, as GL reads them.
void Program::set(Uniform uniform, const glm::mat4& value) {
  glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace gpu

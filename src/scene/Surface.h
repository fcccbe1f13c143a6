#pragma once

#include "gpu/Program.h"
#include "gpu/Texture.h"
#include "scene/Material.h"

#include <array>
#include <optional>

namespace scene {

/// Everything about a material that the triangles of one draw call must share. Alpha and the
/// amount of fog are not part of it: they travel with the vertices.
struct Surface {
  /// Null for a plain colour.
  gpu::Texture* texture = nullptr;
  gpu::Sampling sampling;
  gpu::Blend blend = gpu::Blend::Opaque;
  Color color = 0;
  Color fogColor = 0;
  float alphaThreshold = 0;

  /// The surface of `material` at an overall opacity; none when there is nothing to see.
  static std::optional<Surface> of(const Material& material, double alpha);

  bool isOpaque() const { return blend == gpu::Blend::Opaque; }
  bool operator==(const Surface&) const = default;
};

/// The shaders of the scene. A software renderer runs every line of a fragment shader for every
/// pixel, so each kind of surface gets one that does only what it needs.
class SurfaceShaders {
public:
  /// Sets the program, the texture and the state for drawing `surface`.
  void use(const Surface& surface);

private:
  enum Feature : unsigned { Textured = 1, Blended = 2, CutOut = 4, AllFeatures = 7 };

  struct Shader {
    explicit Shader(unsigned features);

    gpu::Program program;
    gpu::Program::Uniform color;
    gpu::Program::Uniform fogColor;
    gpu::Program::Uniform threshold;
  };

  /// By their features; each is compiled when it is first needed.
  std::array<std::optional<Shader>, AllFeatures + 1> _shaders;
};

} // namespace scene

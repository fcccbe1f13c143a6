/*
 * Reduces a material to the state that its triangles share, and sets that state for drawing.
 * Surface::of picks texture, colours and blend, or finds nothing to draw; SurfaceShaders::use
 * turns the result into feature bits, builds the matching shader on first need and loads its
 * values. The variants come from one source text, switched by defines placed in front of it.
 * Opacity and the amount of fog arrive through the vertex attributes.
 */
#include "scene/Surface.h"

#include <string>

namespace scene {
namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 attributes;
out vec4 uvFogAlpha;

void main() {
  gl_Position = position;
  uvFogAlpha = attributes;
})";

constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
uniform vec4 color;
uniform vec4 fogColor;
uniform vec4 threshold;
in vec4 uvFogAlpha;
out vec4 result;

void main() {
#ifdef TEXTURED
  vec4 surface = texture(picture, uvFogAlpha.xy);
#else
  vec4 surface = color;
#endif
#ifdef CUT_OUT
  if (surface.a < threshold.a) discard;
#endif
  result.rgb = mix(surface.rgb, fogColor.rgb, uvFogAlpha.z);
#ifdef BLENDED
  result.a = surface.a * uvFogAlpha.w;
  // Both blends scale the colour by its alpha, so a clear pixel would change nothing. Leaving it
  // out spares the renderer the blending of every block that is clear throughout.
  if (result.a <= 0.0) discard;
#else
  result.a = 1.0;
#endif
})";

glm::vec4 channels(Color color) {
  // Red sits in the highest of the three bytes: 0xFF8000 gives (1, 0.502, 0, 1). Alpha is always 1
  // here.
  return glm::vec4((color >> 16U) & 0xFFU, (color >> 8U) & 0xFFU, color & 0xFFU, 0xFFU) / 255.0F;
}

std::string defineIf(bool wanted, const std::string& name) {
  return wanted ? "#define " + name + "\n" : "";
}

} // namespace

std::optional<Surface> Surface::of(const Material& material, double alpha) {
  if (alpha <= 0) {
    return std::nullopt;
  }
  Surface surface;
  // The opacity itself is not stored, only whether it calls for blending, so the same material at
  // 0.3 and at 0.5 gives equal surfaces.
  bool seeThrough = alpha < 1;
  if (const auto* pictured = dynamic_cast<const TextureMaterial*>(&material)) {
    if (!pictured->texture || pictured->texture->isDisposed()) {
      return std::nullopt;
    }
    surface.texture = pictured->texture.get();
    surface.sampling = {pictured->smooth, pictured->repeat, pictured->mipmap};
    // For an opaque picture the material's threshold and alphaBlending are ignored, which spares
    // it the cut-out test.
    if (!surface.texture->isOpaque()) {
      surface.alphaThreshold = static_cast<float>(pictured->alphaThreshold());
      seeThrough = seeThrough || pictured->alphaBlending;
    }
  } else {
    // The cast to a reference throws std::bad_cast for a material of any third kind.
    surface.color = dynamic_cast<const ColorMaterial&>(material).color;
  }

  if (material.blendMode == BlendMode::Add) {
    // Added light fades into nothing, so its fog stays black.
    surface.blend = gpu::Blend::Add;
  } else {
    surface.blend = seeThrough ? gpu::Blend::Alpha : gpu::Blend::Opaque;
    surface.fogColor = material.fog ? material.fog->color : 0;
  }
  return surface;
}

SurfaceShaders::Shader::Shader(unsigned features)
    : program(vertexShader, defineIf((features & Textured) != 0, "TEXTURED") +
                                defineIf((features & Blended) != 0, "BLENDED") +
                                defineIf((features & CutOut) != 0, "CUT_OUT") + fragmentShader),
      color(program.uniform("color")), fogColor(program.uniform("fogColor")),
      threshold(program.uniform("threshold")) {}

void SurfaceShaders::use(const Surface& surface) {
  // The bits are the place in the array: a blended picture with a threshold gives 1 + 2 + 4 = 7,
  // an opaque plain colour 0.
  const unsigned features = (surface.texture != nullptr ? Textured : 0U) |
                            (surface.isOpaque() ? 0U : Blended) |
                            (surface.alphaThreshold > 0 ? CutOut : 0U);
  std::optional<Shader>& shader = _shaders[features];
  if (!shader) {
    shader.emplace(features);
  }
  shader->program.use();
  gpu::Program::set(shader->color, channels(surface.color));
  gpu::Program::set(shader->fogColor, channels(surface.fogColor));
  gpu::Program::set(shader->threshold, glm::vec4(surface.alphaThreshold));
  if (surface.texture != nullptr) {
    surface.texture->bind(surface.sampling);
  }
  // See-through triangles are tested against the depth of the opaque ones but write none, so they
  // do not hide what is blended after them.
  gpu::Device::current()->setState(
      {surface.blend, surface.isOpaque() ? gpu::Depth::TestAndWrite : gpu::Depth::Test});
}

} // namespace scene

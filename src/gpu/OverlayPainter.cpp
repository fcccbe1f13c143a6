/*
 * Draws the overlay's pictures from back to front as one unit square, which the vertex shader
 * stretches to each picture's rectangle. Textures are made when a picture first needs one and
 * cached by bitmap. Each `paint` first drops the cached textures that no picture uses, then looks
 * for the topmost picture that hides the rest, and draws from there on.
 */
#include "gpu/OverlayPainter.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <span>

namespace gpu {
namespace {

// Shares run down from the top left, while clip space runs up, hence the flipped y. A rectangle of
// (0.5, 0, 0.5, 1) spans x 0 to 1 and y 1 to -1 in clip space: the right half.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec2 corner;
uniform vec4 rectangle; // left, top, width and height, as shares of the screen
out vec2 uv;
void main() {
  uv = corner;
  vec2 onScreen = rectangle.xy + corner * rectangle.zw;
  gl_Position = vec4(onScreen.x * 2.0 - 1.0, 1.0 - onScreen.y * 2.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
uniform vec4 tint;
in vec2 uv;
out vec4 color;
void main() {
  color = texture(picture, uv) * tint;
})";

constexpr std::array<glm::vec2, 4> corners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 2, 1, 3};

bool shown(const runtime::OverlayPicture& picture) {
  return picture.bitmap && !picture.bitmap->empty() && picture.alpha > 0;
}

} // namespace

OverlayPainter::OverlayPainter()
    : _program(vertexShader, fragmentShader), _rectangle(_program.uniform("rectangle")),
      _tint(_program.uniform("tint")), _square(sizeof(glm::vec2), {{.components = 2}}) {
  _square.setVertices(std::as_bytes(std::span(corners)), TriangleBuffer::Usage::Static);
  _square.setIndices(indices, TriangleBuffer::Usage::Static);
}

// The bitmap must be neither null nor empty, so callers ask `shown` first. Full colour is
// requested before the first `bind`, because the upload there settles the pixel format.
Texture& OverlayPainter::textureOf(const runtime::OverlayPicture& picture) {
  auto& texture = _textures[picture.bitmap];
  if (!texture) {
    texture = Texture::fromBitmap(*picture.bitmap);
    texture->keepFullColour();
  }
  return *texture;
}

// The texture comes last, as asking for it may copy and scan the whole bitmap.
bool OverlayPainter::fillsScreen(const runtime::OverlayPicture& picture, Size screen) {
  return picture.alpha >= 1 && picture.x <= 0 && picture.y <= 0 &&
         picture.x + picture.width >= screen.width && picture.y + picture.height >= screen.height &&
         textureOf(picture).isOpaque();
}

void OverlayPainter::paint(const runtime::Overlay& overlay) {
  // Runs even while drawing is off, so that pictures which have left do not hold on to their
  // memory.
  std::erase_if(_textures, [&](const auto& entry) {
    return std::ranges::none_of(overlay.pictures(), [&](const auto& onOverlay) {
      return onOverlay->bitmap == entry.first;
    });
  });
  if (!drawing()) {
    return;
  }
  Device& device = *Device::current();
  const Size screen = device.size();
  const auto& pictures = overlay.pictures();
  // What lies under an opaque picture that fills the screen would only be painted over.
  auto first = pictures.begin();
  for (auto picture = pictures.end(); picture != pictures.begin();) {
    --picture;
    if (shown(**picture) && fillsScreen(**picture, screen)) {
      first = picture;
      break;
    }
  }
  device.setState({.blend = Blend::Alpha});
  _program.use();
  for (const auto& picture : std::span(first, pictures.end())) {
    if (!shown(*picture)) {
      continue;
    }
    Texture& texture = textureOf(*picture);
    Program::set(_rectangle,
                 glm::vec4(picture->x / screen.width, picture->y / screen.height,
                           picture->width / screen.width, picture->height / screen.height));
    // White leaves the colours alone, so only the alpha scales. An alpha of 1.5 counts as 1.
    Program::set(_tint, glm::vec4(1, 1, 1, std::min(picture->alpha, 1.0)));
    texture.bind();
    _square.draw(0, indices.size());
  }
}

} // namespace gpu

/*
 * Times the cheapest full-screen picture: the constructor uploads one quad and one texture, and
 * each draw then only binds and issues them.
 */
#include "Floor.h"

#include <glm/vec2.hpp>

#include <array>
#include <numeric>

namespace bench {
namespace {

// A corner doubles as texture coordinate; scaling by 2 and shifting by -1 takes (0, 1) to (-1, 1)
// in clip space.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
  uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

constexpr std::array<glm::vec2, 4> corners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
// Both triangles share the edge between corners 1 and 2.
constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 2, 1, 3};
constexpr int pictureSide = 512;

} // namespace

Floor::Floor()
    : _program(vertexShader, fragmentShader), _quad(sizeof(glm::vec2), {{.components = 2}}) {
  _quad.setVertices(std::as_bytes(std::span(corners)), gpu::TriangleBuffer::Usage::Static);
  _quad.setIndices(indices, gpu::TriangleBuffer::Usage::Static);
  std::vector<std::uint8_t> rgba(std::size_t{pictureSide} * pictureSide * 4);
  // The byte wraps from 255 to 0, so the pattern repeats every 64 pixels.
  std::iota(rgba.begin(), rgba.end(), std::uint8_t{0});
  _picture = gpu::Texture::fromPixels({pictureSide, pictureSide}, rgba);
}

void Floor::draw() {
  gpu::Device& device = *gpu::Device::current();
  device.beginFrame();
  device.setState({});
  _program.use();
  _picture->bind();
  _quad.draw(0, indices.size());
  device.endFrame();
  device.finish();
}

} // namespace bench

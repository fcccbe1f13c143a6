/*
 * Collects the quads of a display tree and draws them in as few draw calls as their order allows.
 * A walk over the stage calls visit for images and labels, and addQuad culls what they hand it,
 * picks shader and blend, and appends four vertices in clip space. Once the walk is over,
 * drawBatches uploads all vertices and issues one draw call per batch. A batch stores a count of
 * quads but no offset, so the vertex and batch lists must be filled and cleared together. A
 * renderer warmed up by prepare waits in a static slot until make collects it.
 */
#include "ui/Renderer.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Stage.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

namespace ui {
namespace {

// Positions arrive in clip space, so no matrix uniform is needed and quads with different
// placements can share a batch.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;
void main() {
  uv = cornerUv;
  color = cornerColor;
  gl_Position = vec4(position, 0.0, 1.0);
})";

/// In the order of `Renderer::Shader`. Each gives a colour that is multiplied by its alpha.
constexpr std::array<std::string_view, 3> fragmentShaders{R"(
flat in vec4 color;
out vec4 pixel;
void main() { pixel = color; })",
                                                          R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(picture, uv); })",
                                                          R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 pixel;
void main() {
  vec4 texel = texture(picture, uv);
  pixel = vec4(texel.rgb, 1.0) * color * texel.a;
})"};

// Two triangles that share the edge between corners 1 and 2, numbered as in quadCorners.
constexpr std::array<std::uint32_t, 6> quadIndices{0, 1, 2, 2, 1, 3};
constexpr std::array<Point, 4> quadCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
/// In pixels: what lies closer than this is taken to coincide.
constexpr double pixelSlack = 0.01;

Point pointIn(const Rect& rect, Point share) {
  return Point(rect.x, rect.y) + Point(rect.width, rect.height) * share;
}

// Both alphas become one cover, which is also the resulting alpha. A tint of (200, 100, 0) with
// alpha 255, placed at alpha 0.5, gives (100, 50, 0, 128). The casts to a byte need an alpha from
// 0 to 1.
std::array<std::uint8_t, 4> premultiplied(runtime::Pixel tint, double alpha) {
  const double cover = alpha * tint.a / 255;
  const auto channel = [cover](int value) {
    return static_cast<std::uint8_t>(std::lround(value * cover));
  };
  return {channel(tint.r), channel(tint.g), channel(tint.b), channel(255)};
}

// Erase and Screen depend on what lies beneath, so they never turn into Opaque, which lets addQuad
// discard earlier quads.
gpu::Blend blendFor(BlendMode mode, bool opaque) {
  switch (mode) {
  case BlendMode::Erase:
    return gpu::Blend::Erase;
  case BlendMode::Screen:
    return gpu::Blend::Screen;
  default:
    return opaque ? gpu::Blend::Opaque : gpu::Blend::Premultiplied;
  }
}

/// Whether an upright picture has one texel to each pixel of the screen.
bool isActualSize(const Texture& texture, const Rect& onScreen) {
  // The window is a share of the pixels: 0.25 of a picture 512 wide is 128 texels, which must then
  // cover 128 pixels.
  const gpu::Size size = texture.pixels()->size();
  return std::abs(size.width * texture.window().width - onScreen.width) < pixelSlack &&
         std::abs(size.height * texture.window().height - onScreen.height) < pixelSlack;
}

struct Prepared {
  std::unique_ptr<Renderer> renderer;
  std::uint32_t device = 0;
};

Prepared& prepared() {
  static Prepared prepared;
  return prepared;
}

} // namespace

void Renderer::prepare() {
  if (!gpu::drawing()) {
    return;
  }
  auto renderer = std::make_unique<Renderer>();
  using runtime::Bitmap;
  const auto opaque = gpu::Texture::fromBitmap(Bitmap(3, 3, runtime::Pixel::opaque(0)));
  const auto seeThrough = gpu::Texture::fromBitmap(Bitmap(3, 3));
  const auto seeThroughSquare = gpu::Texture::fromBitmap(Bitmap(4, 4));
  renderer->_batches = {{{Shader::Copy, gpu::Blend::Opaque, opaque.get()}, 1},
                        {{Shader::Tinted, gpu::Blend::Premultiplied, seeThrough.get()}, 1},
                        {{Shader::Tinted, gpu::Blend::Premultiplied, seeThroughSquare.get()}, 1}};
  // With every corner at one point the quads cover no pixel.
  renderer->_vertices.assign(renderer->_batches.size() * quadCorners.size(), {});
  renderer->drawBatches();
  // The batches hold raw pointers to the three local textures, which are freed when this function
  // returns.
  renderer->_batches.clear();
  prepared() = {std::move(renderer), gpu::Device::current()->id()};
}

std::unique_ptr<Renderer> Renderer::make() {
  // Emptying the slot first means the prepared renderer is handed out once at most; if the device
  // has changed, it is destroyed here.
  Prepared taken = std::exchange(prepared(), {});
  const gpu::Device* device = gpu::Device::current();
  if (taken.renderer && device != nullptr && device->id() == taken.device) {
    return std::move(taken.renderer);
  }
  return std::make_unique<Renderer>();
}

Renderer::Renderer()
    : _buffer(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                               {2, offsetof(Vertex, uv)},
                               {4, offsetof(Vertex, color), gpu::Attribute::Type::UnitByte}}) {}

void Renderer::draw(Stage& stage) {
  _screen = stage.screen();
  _vertices.clear();
  _batches.clear();
  // The walk only collects, so a later quad can still discard the ones it hides.
  stage.walk(*this, {stage.toScreen()});
  if (!_batches.empty()) {
    drawBatches();
  }
}

void Renderer::drawBatches() {
  upload();
  std::size_t firstQuad = 0;
  for (const auto& [state, quads] : _batches) {
    program(state.shader).use();
    gpu::Device::current()->setState({.blend = state.blend});
    if (state.texture != nullptr) {
      state.texture->bind({.smooth = state.smooth});
    }
    // Offsets and counts are in indices: after a batch of 2 quads, one of 3 starts at index 12 and
    // draws 18.
    _buffer.draw(firstQuad * quadIndices.size(), quads * quadIndices.size());
    firstQuad += quads;
  }
}

void Renderer::visit(Image& image, const Placement& placement) {
  addQuad(*image.texture(), image.area(), placement, image.smoothing);
}

void Renderer::visit(Label& label, const Placement& placement) {
  const Affine& toScreen = placement.toScreen;
  if (label.boundsUnder(toScreen).intersected(_screen).empty()) {
    return;
  }
  // The lengths of the matrix's first two columns are its scales, whatever the rotation: a label
  // scaled by 2 and 3 and then turned still gives (2, 3).
  const auto& picture = label.picture({glm::length(toScreen[0]), glm::length(toScreen[1])});
  if (picture.texture) {
    addQuad(*picture.texture, picture.area, placement, true);
  }
}

void Renderer::addQuad(const Texture& texture, const Rect& area, const Placement& placement,
                       bool smooth) {
  Affine toScreen = placement.toScreen;
  const Rect covered = mapped(toScreen, area);
  const auto color = premultiplied(texture.tint(), placement.alpha);
  if (color[3] == 0 || covered.intersected(_screen).empty()) {
    return;
  }

  // The batch keeps this raw pointer, so the texture's pixels must live until drawBatches is done.
  gpu::Texture* pixels = texture.pixels();
  const bool opaque = color[3] == 255 && (pixels == nullptr || pixels->isOpaque());
  State state{Shader::Flat, blendFor(placement.blend, opaque), pixels, smooth};
  if (pixels != nullptr) {
    // Copy ignores the vertex colour. That works because a texture with pixels keeps its white
    // tint; the one factory that sets a tint makes a texture without pixels.
    state.shader = opaque ? Shader::Copy : Shader::Tinted;
  }
  if (pixels != nullptr && isUpright(toScreen) && isActualSize(texture, covered)) {
    // On whole pixels it is both sharper and cheaper.
    const Point corner(covered.x, covered.y);
    // Moves the quad by less than a pixel to the nearest whole one: a corner at 10.4 shifts by
    // -0.4.
    toScreen[2] += glm::floor(corner + 0.5) - corner;
    state.smooth = false;
  }

  if (state.blend == gpu::Blend::Opaque && isUpright(toScreen) &&
      covered.grown(pixelSlack).contains(_screen)) {
    // This quad paints over the whole screen, so nothing collected before it would be seen.
    _vertices.clear();
    _batches.clear();
  }
  // Only the last batch may grow. Joining an earlier one would change the painting order, so
  // states A, B, A make three batches.
  if (_batches.empty() || _batches.back().state != state) {
    _batches.push_back({state});
  }
  ++_batches.back().quads;

  // Scales pixels to clip space and turns y upwards: on an 800 by 600 screen, (400, 150) becomes
  // (0, 0.5).
  const Point toClip(2 / _screen.width, -2 / _screen.height);
  for (const Point corner : quadCorners) {
    _vertices.push_back({mapped(toScreen, pointIn(area, corner)) * toClip + Point(-1, 1),
                         pointIn(texture.window(), corner), color});
  }
}

void Renderer::upload() {
  _buffer.setVertices(std::as_bytes(std::span(_vertices)), gpu::TriangleBuffer::Usage::EveryFrame);
  const std::size_t quads = _vertices.size() / quadCorners.size();
  if (quads <= _indexedQuads) {
    return;
  }
  // The indices depend on nothing but the number of quads, so they are kept between frames.
  // Doubling makes rebuilding rare: 100 quads prepare indices for 200.
  _indexedQuads = 2 * quads;
  std::vector<std::uint32_t> indices;
  for (std::size_t quad = 0; quad < _indexedQuads; ++quad) {
    for (const std::uint32_t corner : quadIndices) {
      indices.push_back(static_cast<std::uint32_t>(quad * quadCorners.size()) + corner);
    }
  }
  _buffer.setIndices(indices, gpu::TriangleBuffer::Usage::Static);
}

const gpu::Program& Renderer::program(Shader shader) {
  const auto index = static_cast<std::size_t>(shader);
  if (!_programs[index]) {
    _programs[index].emplace(vertexShader, fragmentShaders[index]);
  }
  return *_programs[index];
}

} // namespace ui

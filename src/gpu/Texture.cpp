#include "gpu/Texture.h"

#include "base/Error.h"

#include <GLES3/gl3.h>

// Builds on the core header above.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <utility>

namespace gpu {
namespace {

std::size_t liveTextures = 0;
/// Those that keep their compressed blocks beside an unpacked copy.
std::set<Texture*> unpackedTextures;

bool hasFullAlpha(std::span<const std::uint8_t> rgba) {
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
    if (rgba[alpha] != 255) {
      return false;
    }
  }
  return true;
}

/// A 4x4 ordered dither. Its sixteen steps spread the rounding of 16-bit colour, so that smooth
/// shades show no bands.
constexpr std::array<std::array<int, 4>, 4> ditherSteps{
    {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
/// Not one of the dither's steps: rounds to the nearest.
constexpr int nearestStep = -1;

/// One channel of 8 bits cut to `bits`. The fraction lost decides the rounding against a threshold
/// that `step` picks, in 512ths; the thresholds keep clear of the ends, so that a colour that the
/// fewer bits hold exactly comes back as it was.
unsigned cutChannel(std::uint8_t value, int bits, int step) {
  constexpr int most = 255;
  constexpr int whole = 512;
  constexpr int margin = whole / 8;
  constexpr int spread = (whole - 2 * margin) / 32;
  const int threshold = step == nearestStep ? whole / 2 : margin + (2 * step + 1) * spread;
  const int levels = (1 << bits) - 1;
  return static_cast<unsigned>((value * levels * whole + threshold * most) / (most * whole));
}

/// Packs RGBA rows of `width` pixels as 5-6-5 colour into the first half of their own memory. Each
/// pixel is read before its own slot or any later one is written.
std::span<const std::byte> packTo565(std::span<std::byte> rgba, int width, bool dither) {
  constexpr std::size_t channels = 4;
  const auto columns = static_cast<std::size_t>(width);
  const std::size_t rows = rgba.size() / channels / columns;
  for (std::size_t y = 0, slot = 0; y < rows; ++y) {
    const auto& steps = ditherSteps[y % 4];
    for (std::size_t x = 0; x < columns; ++x, ++slot) {
      const int step = dither ? steps[x % 4] : nearestStep;
      const auto channel = [&](std::size_t index, int bits) {
        return cutChannel(std::to_integer<std::uint8_t>(rgba[slot * channels + index]), bits, step);
      };
      const auto packed =
          static_cast<std::uint16_t>(channel(0, 5) << 11U | channel(1, 6) << 5U | channel(2, 5));
      std::memcpy(&rgba[slot * sizeof packed], &packed, sizeof packed);
    }
  }
  return rgba.first(rows * columns * sizeof(std::uint16_t));
}

/// Sets the rows of 16-bit pixels, whose odd widths end halfway through four bytes.
void uploadPacked(int level, int top, int width, int rows, std::span<const std::byte> packed) {
  constexpr GLint packedRowAlignment = 2;
  constexpr GLint usualRowAlignment = 4;
  glPixelStorei(GL_UNPACK_ALIGNMENT, packedRowAlignment);
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                  packed.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, usualRowAlignment);
}

/// A software renderer keeps its textures in the process's own memory. Opaque pictures take half
/// of it in 16-bit colour.
bool packsOpaquePixels() {
  return Device::current()->isSoftware();
}

/// The next smaller mipmap level: each pixel is the mean of a square of four. Level sizes are
/// halved and rounded down, so an odd last row or column is left out.
std::vector<std::byte> halved(std::span<const std::byte> rgba, Size& size) {
  constexpr std::size_t channels = 4;
  const Size source = size;
  size = {std::max(1, source.width / 2), std::max(1, source.height / 2)};
  const auto at = [&](int x, int y, std::size_t channel) {
    const auto index = (static_cast<std::size_t>(std::min(y, source.height - 1)) *
                            static_cast<std::size_t>(source.width) +
                        static_cast<std::size_t>(std::min(x, source.width - 1))) *
                           channels +
                       channel;
    return std::to_integer<unsigned>(rgba[index]);
  };
  std::vector<std::byte> smaller(static_cast<std::size_t>(size.width) *
                                 static_cast<std::size_t>(size.height) * channels);
  auto out = smaller.begin();
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      for (std::size_t channel = 0; channel < channels; ++channel) {
        const unsigned sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                             at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
        *out++ = static_cast<std::byte>((sum + 2) / 4);
      }
    }
  }
  return smaller;
}

/// Sets one level from RGBA pixels, which packing overwrites.
void uploadLevel(int level, Size size, std::span<std::byte> rgba, bool packed) {
  if (packed) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGB565, size.width, size.height, 0, GL_RGB,
                 GL_UNSIGNED_SHORT_5_6_5, nullptr);
    uploadPacked(level, 0, size.width, size.height, packTo565(rgba, size.width, true));
  } else {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.width, size.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.data());
  }
}

/// With `mipmaps`, the smaller levels are made here rather than by the driver: a software renderer
/// compiles code for each new kind of picture that it is asked to shrink, which stalls the frame
/// that first draws one for a twentieth of a second or more. `packed` keeps them in 16-bit colour.
void uploadPixels(runtime::Bitmap& bitmap, bool packed, bool mipmaps) {
  Size size{bitmap.width(), bitmap.height()};
  std::span<std::byte> level = std::as_writable_bytes(bitmap.pixels());
  std::vector<std::byte> smaller;
  for (int index = 0;; ++index) {
    const bool last = !mipmaps || (size.width == 1 && size.height == 1);
    const Size levelSize = size;
    std::vector<std::byte> next = last ? std::vector<std::byte>{} : halved(level, size);
    uploadLevel(index, levelSize, level, packed);
    if (last) {
      return;
    }
    smaller = std::move(next);
    level = smaller;
  }
}

/// A band at a time, so that a large picture never lies unpacked in memory twice. Opaque BC1
/// blocks hold 5-6-5 colours, which `packed` keeps as they are.
void uploadUnpacked(int index, const CompressedImage& image, const CompressedImage::Level& level,
                    bool packed) {
  constexpr int blockSide = 4;
  constexpr int bandHeight = 16 * blockSide;
  const auto blockRows = [](int rows) { return (rows + blockSide - 1) / blockSide; };
  const auto [width, height] = level.size;
  const auto rowBytes = std::ssize(level.blocks) / blockRows(height);
  for (int top = 0; top < height; top += bandHeight) {
    const int rows = std::min(bandHeight, height - top);
    const auto first = level.blocks.begin() + blockRows(top) * rowBytes;
    const CompressedImage::Level band{{width, rows}, {first, first + blockRows(rows) * rowBytes}};
    std::vector<std::uint8_t> rgba = image.unpack(band);
    if (packed) {
      uploadPacked(index, top, width, rows,
                   packTo565(std::as_writable_bytes(std::span(rgba)), width, false));
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, index, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                      rgba.data());
    }
  }
}

GLint minifyingFilter(Sampling sampling) {
  if (!sampling.mipmaps) {
    return sampling.smooth ? GL_LINEAR : GL_NEAREST;
  }
  if (!sampling.smooth) {
    return GL_NEAREST_MIPMAP_NEAREST;
  }
  // Blending two levels doubles the work of every pixel on a software renderer.
  return Device::current()->isSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

} // namespace

std::shared_ptr<Texture> Texture::fromPixels(Size size, std::span<const std::uint8_t> rgba) {
  if (size.width <= 0 || size.height <= 0 ||
      rgba.size() !=
          static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4) {
    throw base::Error("The pixels do not match the size of the texture");
  }
  runtime::Bitmap bitmap(size.width, size.height);
  std::ranges::copy(rgba, reinterpret_cast<std::uint8_t*>(bitmap.pixels().data()));
  return fromBitmap(std::move(bitmap));
}

std::shared_ptr<Texture> Texture::fromBitmap(const runtime::Bitmap& bitmap) {
  return fromBitmap(runtime::Bitmap(bitmap));
}

std::shared_ptr<Texture> Texture::fromBitmap(runtime::Bitmap&& bitmap) {
  if (bitmap.empty()) {
    throw base::Error("The pixels do not match the size of the texture");
  }
  const auto pixels = bitmap.pixels();
  const bool opaque =
      hasFullAlpha({reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
  const Size size{bitmap.width(), bitmap.height()};
  return std::make_shared<Texture>(size, opaque, Pixels{std::move(bitmap)});
}

std::shared_ptr<Texture> Texture::fromCompressed(std::span<const std::uint8_t> file,
                                                 std::string_view path, bool keepMipmaps) {
  CompressedImage image = CompressedImage::parse(file, path);
  if (!keepMipmaps) {
    image.levels.resize(1);
  }
  const Size size = image.levels.front().size;
  const bool opaque = image.isOpaque();
  return std::make_shared<Texture>(size, opaque, std::move(image));
}

Texture::Texture(Size size, bool opaque, Source source)
    : _size(size), _opaque(opaque), _source(std::move(source)) {
  ++liveTextures;
}

Texture::~Texture() {
  dispose();
}

void Texture::dispose() {
  if (std::exchange(_disposed, true)) {
    return;
  }
  _source = {};
  _handle = {};
  unpackedTextures.erase(this);
  --liveTextures;
}

std::size_t Texture::liveCount() {
  return liveTextures;
}

void Texture::bind(Sampling sampling) {
  if (_disposed) {
    throw base::Error("A disposed texture was drawn");
  }
  if (_handle) {
    glBindTexture(GL_TEXTURE_2D, _handle.name());
  } else {
    upload(sampling);
  }
  if (sampling != _sampling) {
    apply(sampling);
  }
}

void Texture::upload(Sampling sampling) {
  _handle = Handle(Handle::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, _handle.name());
  // A driver sets room for mipmaps aside unless the filter says that there will be none.
  apply({});
  if (auto* pixels = std::get_if<Pixels>(&_source)) {
    uploadPixels(pixels->bitmap, _opaque && !_fullColour && packsOpaquePixels(), sampling.mipmaps);
    // Should a later drawing want mipmaps after all, the driver makes them.
    _mipmapsPending = !sampling.mipmaps;
  } else if (const auto* image = std::get_if<CompressedImage>(&_source)) {
    upload(*image);
    if (!Device::current()->prefersCompressedTextures()) {
      // The blocks take a quarter or less of the room of the pixels, so they are kept to unpack
      // them again once the copy has been freed.
      unpackedTextures.insert(this);
      return;
    }
  }
  _source = {};
}

void Texture::releaseUnpackedCopies() {
  for (Texture* texture : std::exchange(unpackedTextures, {})) {
    texture->_handle = {};
  }
}

void Texture::upload(const CompressedImage& image) {
  const auto levelCount = static_cast<int>(image.levels.size());
  const bool keepBlocks = Device::current()->prefersCompressedTextures();
  const GLenum blockFormat = image.format == CompressedImage::Format::BC1
                                 ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
                                 : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
  const bool packed =
      !keepBlocks && image.format == CompressedImage::Format::BC1 && _opaque && packsOpaquePixels();
  const GLenum unpackedFormat = packed ? GL_RGB565 : GL_RGBA8;
  glTexStorage2D(GL_TEXTURE_2D, levelCount, keepBlocks ? blockFormat : unpackedFormat, _size.width,
                 _size.height);
  for (int index = 0; index < levelCount; ++index) {
    const CompressedImage::Level& level = image.levels[static_cast<std::size_t>(index)];
    const auto [width, height] = level.size;
    if (keepBlocks) {
      glCompressedTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, blockFormat,
                                static_cast<GLsizei>(level.blocks.size()), level.blocks.data());
    } else {
      uploadUnpacked(index, image, level, packed);
    }
  }
}

void Texture::apply(Sampling sampling) {
  if (sampling.mipmaps && std::exchange(_mipmapsPending, false)) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter(sampling));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  _sampling = sampling;
}

} // namespace gpu

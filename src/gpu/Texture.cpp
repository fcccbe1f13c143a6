#include "gpu/Texture.h"

#include "base/Error.h"

#include <GLES3/gl3.h>

// Builds on the core header above.
#include <GLES2/gl2ext.h>

#include <algorithm>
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

void uploadPixels(int level, const runtime::Bitmap& bitmap) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width(), bitmap.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bitmap.pixels().data());
}

/// A band at a time, so that a large picture never lies unpacked in memory twice.
void uploadUnpacked(int index, const CompressedImage& image, const CompressedImage::Level& level) {
  constexpr int blockSide = 4;
  constexpr int bandHeight = 16 * blockSide;
  const auto blockRows = [](int rows) { return (rows + blockSide - 1) / blockSide; };
  const auto [width, height] = level.size;
  const auto rowBytes = std::ssize(level.blocks) / blockRows(height);
  for (int top = 0; top < height; top += bandHeight) {
    const int rows = std::min(bandHeight, height - top);
    const auto first = level.blocks.begin() + blockRows(top) * rowBytes;
    const CompressedImage::Level band{{width, rows}, {first, first + blockRows(rows) * rowBytes}};
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.unpack(band).data());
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
    upload();
  }
  if (sampling != _sampling) {
    apply(sampling);
  }
}

void Texture::upload() {
  _handle = Handle(Handle::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, _handle.name());
  // A driver sets room for mipmaps aside unless the filter says that there will be none.
  apply({});
  if (const auto* pixels = std::get_if<Pixels>(&_source)) {
    uploadPixels(0, pixels->bitmap);
    _mipmapsPending = true;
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
  glTexStorage2D(GL_TEXTURE_2D, levelCount, keepBlocks ? blockFormat : GL_RGBA8, _size.width,
                 _size.height);
  for (int index = 0; index < levelCount; ++index) {
    const CompressedImage::Level& level = image.levels[static_cast<std::size_t>(index)];
    const auto [width, height] = level.size;
    if (keepBlocks) {
      glCompressedTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, blockFormat,
                                static_cast<GLsizei>(level.blocks.size()), level.blocks.data());
    } else {
      uploadUnpacked(index, image, level);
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

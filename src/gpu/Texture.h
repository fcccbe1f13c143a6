#pragma once

#include "gpu/CompressedImage.h"
#include "gpu/Device.h"
#include "gpu/Handle.h"
#include "runtime/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace gpu {

/// How a draw reads a texture.
struct Sampling {
  bool smooth = true;
  bool repeat = false;
  bool mipmaps = false;

  bool operator==(const Sampling&) const = default;
};

/// A picture in GPU memory. Texture coordinate (0, 0) is its top left corner.
///
/// The pixels go to the GPU when the texture is first bound, so it can be made before the device
/// exists and costs little when it is never drawn.
class Texture {
public:
  /// From RGBA bytes, the top row first, which are copied as they are.
  static std::shared_ptr<Texture> fromPixels(Size size, std::span<const std::uint8_t> rgba);
  static std::shared_ptr<Texture> fromBitmap(const runtime::Bitmap& bitmap);
  /// Takes the bitmap's pixels over instead of copying them.
  static std::shared_ptr<Texture> fromBitmap(runtime::Bitmap&& bitmap);
  /// From the bytes of a compressed texture file; a damaged one raises an error naming `path`.
  /// Its smaller levels are dropped unless `keepMipmaps` is set.
  static std::shared_ptr<Texture> fromCompressed(std::span<const std::uint8_t> file,
                                                 std::string_view path, bool keepMipmaps = true);

  struct Pixels {
    runtime::Bitmap bitmap;
  };
  using Source = std::variant<std::monostate, Pixels, CompressedImage>;

  Texture(Size size, bool opaque, Source source);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Size size() const { return _size; }
  /// Whether every pixel has full alpha, so that drawing it needs no blending.
  bool isOpaque() const { return _opaque; }

  /// A software renderer keeps opaque pictures in 16-bit colour; this one keeps 8 bits a channel
  /// there too. It takes effect when the texture is first drawn.
  void keepFullColour() { _fullColour = true; }

  /// Makes this the texture of the draws that follow. It must not be disposed.
  void bind(Sampling sampling = {});

  /// Frees the pixels; safe to repeat. Renderers skip whatever still wears the texture.
  void dispose();
  bool isDisposed() const { return _disposed; }

  /// The number of textures that hold pixels.
  static std::size_t liveCount();

  /// Frees the unpacked copy of every texture that keeps its compressed blocks; each is unpacked
  /// again when it is next drawn. Only a software renderer unpacks, so elsewhere nothing changes.
  static void releaseUnpackedCopies();

private:
  void upload(Sampling sampling);
  void upload(const CompressedImage& image);
  void apply(Sampling sampling);

  Size _size;
  bool _opaque;
  bool _fullColour = false;
  bool _disposed = false;
  bool _mipmapsPending = false;
  Source _source;
  Handle _handle;
  std::optional<Sampling> _sampling;
};

} // namespace gpu

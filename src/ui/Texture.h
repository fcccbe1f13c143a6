#pragma once

#include "base/Object.h"
#include "runtime/Bitmap.h"
#include "ui/Geometry.h"

#include <span>
#include <string>

namespace gpu {
class Texture;
}

namespace ui {

/// What an `Image` shows: a picture, a part of one, or a plain colour.
///
/// Its size is the size of an unscaled image of it, in that image's units. That is its size in
/// pixels unless `setSize` says otherwise, so a picture can be finer than the layout assumes.
class Texture : public base::Object {
public:
  /// `name` is the picture's logical name, for tools that look at the screen.
  static base::Ref<Texture> fromBitmap(const runtime::Bitmap& bitmap, std::string name = {});
  /// Takes the bitmap's pixels over instead of copying them.
  static base::Ref<Texture> fromBitmap(runtime::Bitmap&& bitmap, std::string name = {});
  /// From the bytes of a compressed texture file; a damaged one throws an error naming `path`.
  static base::Ref<Texture> fromCompressed(std::span<const std::uint8_t> file,
                                           std::string_view path, std::string name);
  /// One colour (0xRRGGBB). It needs no GPU memory and is the cheapest thing to draw.
  static base::Ref<Texture> solid(double width, double height, std::uint32_t color,
                                  double alpha = 1);

  /// A part of this texture, given in its units. It shares the pixels, and goes blank with them.
  base::Ref<Texture> region(const Rect& part) const;

  double width() const { return _size.x; }
  double height() const { return _size.y; }
  void setSize(double width, double height) { _size = {width, height}; }

  const std::string& name() const { return _name; }

  /// Frees the pixels, unless this is only a region. Images of it keep their size and show nothing.
  void dispose() override;
  bool disposed() const;

  /// Null for a plain colour.
  gpu::Texture* pixels() const { return _pixels.get(); }
  /// The part of the pixels that is shown, from (0, 0) to (1, 1).
  const Rect& window() const { return _window; }
  /// Multiplies the pixels.
  runtime::Pixel tint() const { return _tint; }

private:
  static base::Ref<Texture> of(std::shared_ptr<gpu::Texture> pixels, std::string name);

  std::shared_ptr<gpu::Texture> _pixels;
  std::string _name;
  Point _size{0, 0};
  Rect _window{0, 0, 1, 1};
  runtime::Pixel _tint = runtime::Pixel::opaque(0xFFFFFF);
  bool _isRegion = false;
  bool _disposed = false;
};

} // namespace ui

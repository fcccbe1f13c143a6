/*
 * Builds textures that pair shared GPU pixels with a size in layout units, a window onto those
 * pixels and a tint. Regions share the pixels of their source but do not own them, so disposing
 * the source blanks its regions, while disposing a region affects that region alone.
 */
#include "ui/Texture.h"

#include "gpu/Texture.h"

#include <algorithm>
#include <cmath>

namespace ui {

base::Ref<Texture> Texture::fromBitmap(const runtime::Bitmap& bitmap, std::string name) {
  return of(gpu::Texture::fromBitmap(bitmap), std::move(name));
}

base::Ref<Texture> Texture::fromBitmap(runtime::Bitmap&& bitmap, std::string name) {
  return of(gpu::Texture::fromBitmap(std::move(bitmap)), std::move(name));
}

base::Ref<Texture> Texture::fromCompressed(std::span<const std::uint8_t> file,
                                           std::string_view path, std::string name) {
  auto pixels = gpu::Texture::fromCompressed(file, path, false);
  return of(std::move(pixels), std::move(name));
}

base::Ref<Texture> Texture::solid(double width, double height, std::uint32_t color, double alpha) {
  auto texture = base::make<Texture>();
  texture->setSize(width, height);
  texture->_tint = runtime::Pixel::opaque(color);
  texture->_tint.a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return texture;
}

base::Ref<Texture> Texture::of(std::shared_ptr<gpu::Texture> pixels, std::string name) {
  auto texture = base::make<Texture>();
  // The size is read before the pointer is moved away.
  texture->setSize(pixels->size().width, pixels->size().height);
  texture->_pixels = std::move(pixels);
  texture->_name = std::move(name);
  return texture;
}

base::Ref<Texture> Texture::region(const Rect& part) const {
  // Window share per unit of size, so regions can be nested. In a texture 200 wide, a part at 50
  // that is 100 wide gets window x 0.25 and width 0.5; within that, a part at 10 that is 50 wide
  // gets 0.3 and 0.25.
  const Point perUnit = Point(_window.width, _window.height) / _size;
  auto texture = base::make<Texture>();
  texture->_pixels = _pixels;
  texture->_name = _name;
  texture->_size = {part.width, part.height};
  texture->_window = {_window.x + part.x * perUnit.x, _window.y + part.y * perUnit.y,
                      part.width * perUnit.x, part.height * perUnit.y};
  texture->_tint = _tint;
  texture->_isRegion = true;
  return texture;
}

void Texture::dispose() {
  if (_pixels && !_isRegion) {
    _pixels->dispose();
  }
  _disposed = true;
  Object::dispose();
}

bool Texture::disposed() const {
  return _disposed || (_pixels && _pixels->isDisposed());
}

} // namespace ui

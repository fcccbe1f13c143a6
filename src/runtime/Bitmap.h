#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace runtime {

/// One pixel. Alpha is straight: the colour is not multiplied by it.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  /// The opaque pixel of a 0xRRGGBB colour.
  static constexpr Pixel opaque(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
  }

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory: RGBA8, rows tightly packed, row 0 at the top.
class Bitmap {
public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  Bitmap(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap other) noexcept;
  ~Bitmap() = default;

  /// Decodes a PNG or JPEG file's bytes. Throws an error naming `name` if they are damaged.
  static Bitmap decode(std::span<const std::uint8_t> file, const std::string& name);

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return count() == 0; }

  /// The position must lie inside the picture.
  Pixel& at(int x, int y) { return _pixels[index(x, y)]; }
  const Pixel& at(int x, int y) const { return _pixels[index(x, y)]; }

  std::span<Pixel> pixels() { return {_pixels.get(), count()}; }
  std::span<const Pixel> pixels() const { return {_pixels.get(), count()}; }

  /// Replaces the pixels under `source` placed at (x, y); what falls outside is left out.
  void copyPixels(const Bitmap& source, int x, int y);
  void flipVertically();

  /// Throws if the file cannot be written.
  void savePng(const std::filesystem::path& file) const;

private:
  /// The decoder's own buffer is taken over rather than copied, so that a large picture never
  /// lies in memory twice while it is read.
  struct Release {
    bool decoded;
    void operator()(Pixel* pixels) const;
  };

  std::size_t count() const {
    return static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
  }
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
           static_cast<std::size_t>(x);
  }

  int _width = 0;
  int _height = 0;
  std::unique_ptr<Pixel[], Release> _pixels;
};

} // namespace runtime

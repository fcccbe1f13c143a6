/*
 * Holds RGBA pictures and moves them between files and memory. Decoding checks the file type and
 * the size in its header before unpacking, and then verifies a PNG's checksums. Pixels come either
 * from malloc or from the decoder, and the deleter that travels with the pointer remembers which.
 * The drawing helpers work on whole rows, clipped to the picture.
 */
#include "runtime/Bitmap.h"

#include "base/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace runtime {
namespace {

constexpr int channels = sizeof(Pixel);
/// A garbled header must not make us ask for gigabytes.
constexpr int largestSide = 8192;

bool isPng(std::span<const std::uint8_t> file) {
  constexpr std::array<std::uint8_t, 4> signature{0x89, 'P', 'N', 'G'};
  return file.size() >= signature.size() && std::ranges::equal(file.first<4>(), signature);
}

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

/// The decoder skips a PNG's checksums, and would show a garbled file as wrong pixels.
bool checksumsHold(std::span<const std::uint8_t> png) {
  constexpr std::size_t signatureSize = 8;
  constexpr std::size_t field = 4;
  // A chunk is its length, its type, its data, and the checksum of type and data.
  for (auto rest = png.subspan(signatureSize); rest.size() >= 3 * field;) {
    const std::size_t length = bigEndian(rest);
    if (length > rest.size() - 3 * field) {
      return false;
    }
    const auto checked = rest.subspan(field, field + length);
    if (crc32_z(0, checked.data(), checked.size()) != bigEndian(rest.subspan(2 * field + length))) {
      return false;
    }
    if (std::memcmp(checked.data(), "IEND", field) == 0) {
      return true;
    }
    rest = rest.subspan(3 * field + length);
  }
  // Running out of data before IEND means the file was cut short.
  return false;
}

bool isJpeg(std::span<const std::uint8_t> file) {
  return file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8;
}

} // namespace

void Bitmap::Release::operator()(Pixel* pixels) const {
  if (decoded) {
    stbi_image_free(pixels);
  } else {
    std::free(pixels);
  }
}

// Negative sides become 0, and an empty picture allocates nothing.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)) {
  if (count() == 0) {
    return;
  }
  // `reset` keeps the default deleter, whose `decoded` is false, so this memory goes back through
  // `free`.
  _pixels.reset(static_cast<Pixel*>(std::malloc(count() * sizeof(Pixel))));
  if (!_pixels) {
    throw std::bad_alloc();
  }
  std::uninitialized_fill_n(_pixels.get(), count(), fill);
}

Bitmap::Bitmap(const Bitmap& other) : Bitmap(other._width, other._height) {
  std::ranges::copy(other.pixels(), _pixels.get());
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : _width(std::exchange(other._width, 0)), _height(std::exchange(other._height, 0)),
      _pixels(std::move(other._pixels)) {}

// The argument is a copy or a moved-in value, so allocation can fail only before this picture is
// touched, and self-assignment works. The old pixels are freed with `other`.
Bitmap& Bitmap::operator=(Bitmap other) noexcept {
  std::swap(_width, other._width);
  std::swap(_height, other._height);
  // Swaps the deleters too, keeping each buffer with the right way to free it.
  std::swap(_pixels, other._pixels);
  return *this;
}

Bitmap Bitmap::decode(std::span<const std::uint8_t> file, const std::string& name) {
  const auto size = static_cast<int>(file.size());
  int width = 0;
  int height = 0;
  if (!(isPng(file) || isJpeg(file)) ||
      !stbi_info_from_memory(file.data(), size, &width, &height, nullptr)) {
    throw base::FileError(name, "not a PNG or JPEG picture");
  }
  // Checked from the header alone, before the decoder allocates the full picture.
  if (width > largestSide || height > largestSide) {
    throw base::FileError(name, "the picture is too large");
  }
  Bitmap bitmap;
  // Asking for four channels makes the decoder expand grey or RGB pictures to RGBA, with full
  // alpha where the file has none.
  bitmap._pixels = {reinterpret_cast<Pixel*>(stbi_load_from_memory(file.data(), size, &width,
                                                                   &height, nullptr, channels)),
                    Release{.decoded = true}};
  if (!bitmap._pixels || (isPng(file) && !checksumsHold(file))) {
    throw base::FileError(name, "the picture is damaged");
  }
  bitmap._width = width;
  bitmap._height = height;
  return bitmap;
}

void Bitmap::copyPixels(const Bitmap& source, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width(), _width);
  const int bottom = std::min(y + source.height(), _height);
  // A source 10 wide placed at x = -4 gives left 0 and right 6, so its columns 4 to 9 are copied.
  // With no overlap the loop never runs, and `at` is never asked for a position outside.
  for (int row = std::max(y, 0); left < right && row < bottom; ++row) {
    std::copy_n(&source.at(left - x, row - y), right - left, &at(left, row));
  }
}

void Bitmap::flipVertically() {
  // Swaps rows from both ends inwards; of five rows, the middle one stays put.
  for (int row = 0; _width > 0 && row < _height / 2; ++row) {
    std::swap_ranges(&at(0, row), &at(0, row) + _width, &at(0, _height - 1 - row));
  }
}

void Bitmap::savePng(const std::filesystem::path& file) const {
  if (empty() ||
      !stbi_write_png(file.c_str(), _width, _height, channels, _pixels.get(), _width * channels)) {
    throw base::FileError(file.string(), "cannot be written");
  }
}

} // namespace runtime

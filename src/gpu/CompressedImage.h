#pragma once

#include "gpu/Device.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace gpu {

/// The contents of a compressed texture file (".atf"): a DDS container of BC1 or BC3 blocks.
struct CompressedImage {
  enum class Format { BC1, BC3 };

  struct Level {
    Size size;
    std::vector<std::uint8_t> blocks;
  };

  Format format = Format::BC1;
  /// The full picture first, then its mipmaps. Never empty.
  std::vector<Level> levels;

  /// Raises an error naming `path` when the file is cut short or is not such a container.
  static CompressedImage parse(std::span<const std::uint8_t> file, std::string_view path);

  /// Whether the full picture has no see-through pixel.
  bool isOpaque() const;
  /// A level as RGBA bytes, the top row first.
  std::vector<std::uint8_t> unpack(const Level& level) const;
};

} // namespace gpu

/*
 * Reads a DDS container into its mip levels of BC1 or BC3 blocks and decodes them on demand.
 * parse() checks the header before it slices the data, so the other methods can rely on a known
 * format, at least one level and the full number of blocks in each. isOpaque() judges by the raw
 * blocks without decoding them, while unpack() expands one level through squish.
 */
#include "gpu/CompressedImage.h"

#include "base/Error.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace gpu {
namespace {

// Byte offsets in the header of a DDS file.
constexpr std::size_t heightOffset = 12;
constexpr std::size_t widthOffset = 16;
constexpr std::size_t levelCountOffset = 28;
constexpr std::size_t formatOffset = 84;
constexpr std::size_t headerSize = 128;

// Keeps sides within an int and bounds the unpacked picture to 8192 * 8192 * 4 = 268,435,456
// bytes.
constexpr std::uint32_t largestSide = 8192;

using Bytes = std::span<const std::uint8_t>;

// The bytes 0, 2, 0, 0 give 2 << 8 = 512. Takes four bytes at most, as a fifth would be shifted by
// the value's whole width.
std::uint32_t littleEndian(Bytes bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
  }
  return value;
}

// Does no bounds check; parse() makes sure of a full header before it looks for a tag.
bool hasTag(Bytes file, std::size_t offset, std::string_view tag) {
  return std::memcmp(file.data() + offset, tag.data(), tag.size()) == 0;
}

int squishFormat(CompressedImage::Format format) {
  return format == CompressedImage::Format::BC1 ? squish::kDxt1 : squish::kDxt5;
}

std::size_t blockSize(CompressedImage::Format format) {
  return format == CompressedImage::Format::BC1 ? 8 : 16;
}

/// A BC1 block whose first colour is not above its second uses the index 3 for "transparent".
bool isOpaqueBC1(Bytes block) {
  const std::uint32_t indices = littleEndian(block.subspan(4, 4));
  // The 16 indices take two bits each. The shift lays each high bit over its low bit, and the mask
  // keeps the low places: 11 leaves 01, while 10 and 01 leave 00.
  const bool usesIndexThree = (indices & (indices >> 1U) & 0x55555555U) != 0;
  return !usesIndexThree || littleEndian(block.first(2)) > littleEndian(block.subspan(2, 2));
}

} // namespace

CompressedImage CompressedImage::parse(Bytes file, std::string_view path) {
  const auto damaged = [&](const char* reason) { return base::FileError(path, reason); };
  if (file.size() < headerSize || !hasTag(file, 0, "DDS ")) {
    throw damaged("not a compressed texture");
  }
  if (!hasTag(file, formatOffset, "DXT1") && !hasTag(file, formatOffset, "DXT5")) {
    throw damaged("the texture's blocks are neither BC1 nor BC3");
  }
  const std::uint32_t width = littleEndian(file.subspan(widthOffset, 4));
  const std::uint32_t height = littleEndian(file.subspan(heightOffset, 4));
  if (width == 0 || height == 0 || width > largestSide || height > largestSide) {
    throw damaged("the texture has an impossible size");
  }

  CompressedImage image;
  image.format = hasTag(file, formatOffset, "DXT1") ? Format::BC1 : Format::BC3;
  // A count of 0 in the header still means one level, the full picture.
  const std::uint32_t levelCount = std::max(1U, littleEndian(file.subspan(levelCountOffset, 4)));
  Size size{static_cast<int>(width), static_cast<int>(height)};
  Bytes rest = file.subspan(headerSize);
  while (image.levels.size() < levelCount) {
    const auto length = static_cast<std::size_t>(
        squish::GetStorageRequirements(size.width, size.height, squishFormat(image.format)));
    // Checked before the slice below, since a span must not be cut beyond its end.
    if (length > rest.size()) {
      throw damaged("the texture is cut short");
    }
    const Bytes blocks = rest.first(length);
    image.levels.push_back({size, {blocks.begin(), blocks.end()}});
    rest = rest.subspan(length);
    // Ends the chain even if the header promises more levels. An 8 x 4 picture goes on as 4 x 2, 2
    // x 1 and 1 x 1, and in BC1 these take 16, 8, 8 and 8 bytes.
    if (size == Size{1, 1}) {
      break;
    }
    size = {std::max(1, size.width / 2), std::max(1, size.height / 2)};
  }
  // Blocks left over mean that the header's size or count of levels is not the one written.
  if (!rest.empty()) {
    throw damaged("the texture's blocks do not match its size");
  }
  return image;
}

bool CompressedImage::isOpaque() const {
  // BC3 is only ever chosen for a picture that needs its alpha.
  if (format == Format::BC3) {
    return false;
  }
  const Bytes blocks = levels.front().blocks;
  // One block with a transparent pixel settles the answer, so the scan stops there.
  for (std::size_t offset = 0; offset < blocks.size(); offset += blockSize(format)) {
    if (!isOpaqueBC1(blocks.subspan(offset, blockSize(format)))) {
      return false;
    }
  }
  return true;
}

std::vector<std::uint8_t> CompressedImage::unpack(const Level& level) const {
  // Block by block, since the library's call for a whole picture leaves a team of threads spinning.
  constexpr std::size_t side = 4;
  constexpr std::size_t pixelBytes = 4;
  const auto width = static_cast<std::size_t>(level.size.width);
  const auto height = static_cast<std::size_t>(level.size.height);
  std::vector<std::uint8_t> rgba(width * height * pixelBytes);
  std::array<std::uint8_t, side * side * pixelBytes> pixels{};
  // Runs on across the rows, because blocks are stored from left to right and then downwards. The
  // level has to be one of this image's, whose `format` sets the step.
  const std::uint8_t* block = level.blocks.data();
  for (std::size_t y = 0; y < height; y += side) {
    for (std::size_t x = 0; x < width; x += side, block += blockSize(format)) {
      squish::Decompress(pixels.data(), block, squishFormat(format));
      // Blocks at the right and bottom edges can reach past the picture. With a width of 6, the
      // block at x = 4 copies only min(4, 6 - 4) = 2 pixels of each row.
      for (std::size_t row = 0; row < std::min(side, height - y); ++row) {
        std::memcpy(&rgba[((y + row) * width + x) * pixelBytes], &pixels[row * side * pixelBytes],
                    std::min(side, width - x) * pixelBytes);
      }
    }
  }
  return rgba;
}

} // namespace gpu

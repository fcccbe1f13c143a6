/*
 * Draws small pictures over a whole test screen and compares the pixels read back, to check how
 * textures load, blend, shrink, are counted and fail. The pictures are bitmaps filled by the tests
 * or compressed files that ddsFile puts together in memory, and show turns one texture into one
 * frame. A texture may be made before there is a device and may outlive it, but show needs a
 * TestScreen that is still alive.
 */
#include "base/Error.h"
#include "gpu/Program.h"
#include "gpu/Texture.h"
#include "gpu/TriangleBuffer.h"
#include "support/TestScreen.h"

#include <cstring>

namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A DXT1 block covers 4 x 4 pixels with two little-endian 5-6-5 colours and then two index bits
// for each pixel. The first two bytes read as 0xF800, full red, and zero indices pick that colour
// everywhere.
const Bytes redBlock{0x00, 0xF8, 0x00, 0x00, 0, 0, 0, 0};
const Bytes blueBlock{0x1F, 0x00, 0x00, 0x00, 0, 0, 0, 0};
// When the first colour is not greater than the second, DXT1 treats index 3 as transparent, and
// bytes of 0xFF are index 3 for all sixteen pixels.
const Bytes clearBlock{0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
// The alpha half of a DXT5 block, 128 of 255 throughout; a colour block has to follow it.
const Bytes halfAlphaBlock{0x80, 0x80, 0, 0, 0, 0, 0, 0};
/// How far a channel of an opaque picture may move in the renderer's dithered 16-bit colour.
constexpr int oneStep = 9;

// Writes the fields at their DDS offsets behind the magic and appends the blocks unchecked, so
// size, levels and blocks may contradict each other, as the damaged files need. `format` must hold
// at least four characters.
Bytes ddsFile(const char* format, std::uint32_t width, std::uint32_t height, std::uint32_t levels,
              const std::vector<Bytes>& blocks) {
  Bytes file(128);
  std::memcpy(file.data(), "DDS ", 4);
  std::memcpy(&file[12], &height, 4);
  std::memcpy(&file[16], &width, 4);
  std::memcpy(&file[28], &levels, 4);
  std::memcpy(&file[84], format, 4);
  for (const Bytes& block : blocks) {
    file.insert(file.end(), block.begin(), block.end());
  }
  return file;
}

/// One frame that shows `texture` over the whole screen.
runtime::Bitmap show(gpu::Device& device, gpu::Texture& texture, gpu::Blend blend,
                     gpu::Sampling sampling = {.mipmaps = true}) {
  const gpu::Program program(R"(
    layout(location = 0) in vec2 corner;
    out vec2 uv;
    void main() { uv = corner; gl_Position = vec4(corner * vec2(2, -2) + vec2(-1, 1), 0, 1); })",
                             R"(
    uniform sampler2D picture;
    in vec2 uv;
    out vec4 result;
    void main() { result = texture(picture, uv); })");
  // The shader takes these corners to (-1, 1), (3, 1) and (-1, -3), so one triangle covers the
  // screen and uv runs from 0 at the top left to 1 at the far edges. The flipped y puts the
  // picture's first row on top.
  const std::array<glm::vec2, 3> corners{{{0, 0}, {2, 0}, {0, 2}}};
  gpu::TriangleBuffer triangle(sizeof(glm::vec2), {{2, 0}});
  triangle.setVertices(std::as_bytes(std::span(corners)), gpu::TriangleBuffer::Usage::Static);
  triangle.setIndices(std::array{0U, 1U, 2U}, gpu::TriangleBuffer::Usage::Static);

  device.beginFrame();
  device.setState({blend});
  program.use();
  texture.bind(sampling);
  triangle.draw(0, 3);
  device.endFrame();
  return device.readScreen();
}

TEST(Texture, CompressedPicturesShowUprightWithTheirAlpha) {
  // Made before there is a device, and with a chain of mipmaps that stops early.
  const auto twoColors = gpu::Texture::fromCompressed(
      ddsFile("DXT1", 4, 8, 2, {redBlock, blueBlock, redBlock}), "two.atf");
  const auto half = gpu::Texture::fromCompressed(
      ddsFile("DXT5", 4, 4, 1, {halfAlphaBlock, redBlock}), "half.atf");
  EXPECT_TRUE(twoColors->isOpaque());
  EXPECT_FALSE(half->isOpaque());
  EXPECT_FALSE(gpu::Texture::fromCompressed(ddsFile("DXT1", 4, 4, 1, {clearBlock}), "clear.atf")
                   ->isOpaque());

  TestScreen screen({32, 32});
  // Level 0 is 4 x 8, red block above blue, and level 1 is 2 x 4 in one red block; a full chain
  // would go on to 1 x 2 and 1 x 1.
  const runtime::Bitmap shot = show(screen.device, *twoColors, gpu::Blend::Opaque);
  EXPECT_THAT(shot.at(16, 2), IsColor(0xFF0000));
  EXPECT_THAT(shot.at(16, 29), IsColor(0x0000FF));
  EXPECT_THAT(show(screen.device, *half, gpu::Blend::Alpha).at(16, 16), IsColor(0x800000));
  // Two frames have been drawn by now, yet the count is 1, because the counters start again with
  // each frame.
  EXPECT_EQ(screen.device.counters().drawCalls, 1U);
  EXPECT_EQ(screen.device.counters().triangles, 1U);
}

TEST(Texture, AFreedUnpackedCopyIsMadeAgainWhenDrawn) {
  const auto twoColors = gpu::Texture::fromCompressed(
      ddsFile("DXT1", 4, 8, 2, {redBlock, blueBlock, redBlock}), "two.atf");
  TestScreen screen({32, 32});
  // The release that ends round 0 leaves round 1 to draw from what the texture itself still holds.
  for (int round = 0; round < 2; ++round) {
    const runtime::Bitmap shot = show(screen.device, *twoColors, gpu::Blend::Opaque);
    EXPECT_THAT(shot.at(16, 2), IsColor(0xFF0000)) << round;
    EXPECT_THAT(shot.at(16, 29), IsColor(0x0000FF)) << round;
    gpu::Texture::releaseUnpackedCopies();
  }
  twoColors->dispose();
  gpu::Texture::releaseUnpackedCopies();
}

TEST(Texture, OpaquePicturesKeepTheirShadesInSixteenBitColour) {
  // An odd width, whose rows end halfway through four bytes, and a last row of a colour that
  // 16-bit colour holds as it is.
  constexpr int width = 33;
  constexpr int height = 9;
  // 0x846121 survives 5-6-5 unchanged: 0x84 becomes 16 of 31 and expands to 132 again, 0x61
  // becomes 24 of 63 and then 97, 0x21 becomes 4 of 31 and then 33.
  runtime::Bitmap ramp(width, height, runtime::Pixel::opaque(0x846121));
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y + 1 < height; ++y) {
      ramp.at(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(255 - x * 5),
                       static_cast<std::uint8_t>(y * 30), 255};
    }
  }
  TestScreen screen({width, height});
  const runtime::Bitmap shot =
      show(screen.device, *gpu::Texture::fromBitmap(ramp), gpu::Blend::Opaque);

  std::array<double, 3> drift{};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const runtime::Pixel seen = shot.at(x, y);
      const runtime::Pixel wanted = ramp.at(x, y);
      const std::array<int, 3> errors{seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b};
      for (std::size_t channel = 0; channel < errors.size(); ++channel) {
        // Five bits expand to 0, 8, 16, 24, 33 and so on, so neighbouring shades are at most 9
        // apart.
        ASSERT_LE(std::abs(errors[channel]), y + 1 < height ? oneStep : 0) << x << ", " << y;
        // Signed errors cancel out, so only a lean to one side adds up. The last row adds nothing
        // and is left out of the divisor, 33 * 8.
        drift[channel] += errors[channel] / static_cast<double>(width * (height - 1));
      }
    }
  }
  // The dither rounds as often up as down.
  for (const double channel : drift) {
    EXPECT_LT(std::abs(channel), 1.5);
  }
}

TEST(Texture, ShrunkenPicturesShowTheMeanOfTheirPixels) {
  // A checkerboard of black and white is grey at every smaller level. Where a level is missing or
  // only samples the one above, it shows black or white. The screen shows the pictures at about a
  // quarter of their size, so the level two steps down; 40 x 20 halves to odd sizes on its way.
  struct Case {
    gpu::Size picture;
    std::uint8_t alpha;
    // Draws once with default sampling, so that mipmaps asked for only afterwards still have to be
    // right.
    bool firstDrawnPlain;
  };
  constexpr int grey = 128;
  // 32 x 16 is four times this size, exactly level 2; 40 x 20 is five times, a little past level
  // 2, and halves to 20 x 10, 10 x 5 and 5 x 2.
  TestScreen screen({8, 4});
  for (const Case& drawn :
       {Case{{32, 16}, 255, false}, Case{{32, 16}, 254, false}, Case{{40, 20}, 255, false},
        Case{{40, 20}, 254, false}, Case{{32, 16}, 254, true}, Case{{40, 20}, 255, true}}) {
    runtime::Bitmap board(drawn.picture.width, drawn.picture.height);
    for (int y = 0; y < board.height(); ++y) {
      for (int x = 0; x < board.width(); ++x) {
        const auto shade = static_cast<std::uint8_t>((x + y) % 2 == 0 ? 0 : 255);
        board.at(x, y) = {shade, shade, shade, drawn.alpha};
      }
    }
    const auto texture = gpu::Texture::fromBitmap(board);
    if (drawn.firstDrawnPlain) {
      show(screen.device, *texture, gpu::Blend::Opaque, {});
    }
    const runtime::Bitmap shot = show(screen.device, *texture, gpu::Blend::Opaque);
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const runtime::Pixel seen = shot.at(x, y);
        for (const int channel : {seen.r, seen.g, seen.b}) {
          ASSERT_NEAR(channel, grey, drawn.alpha == 255 ? oneStep : 1)
              << drawn.picture.width << "x" << drawn.picture.height << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(Texture, DamagedFilesAreNamed) {
  const Bytes sound = ddsFile("DXT1", 4, 8, 2, {redBlock, blueBlock, redBlock});
  // The sizes of 0xFFFFFFFF catch 32-bit sums that wrap: rounding up to whole blocks adds 3 and
  // gives 2, which is no block at all.
  std::vector<Bytes> damaged{ddsFile("DXT3", 4, 4, 1, {redBlock, redBlock}),
                             ddsFile("DXT1", 0, 4, 1, {redBlock}),
                             ddsFile("DXT1", 0xFFFFFFFF, 0xFFFFFFFF, 1, {redBlock}),
                             ddsFile("DXT1", 4, 4, 0xFFFFFFFF, {redBlock}), Bytes(200, 0x55),
                             // A header made smaller than its blocks, in height or in levels.
                             ddsFile("DXT1", 4, 4, 2, {redBlock, blueBlock, redBlock}),
                             ddsFile("DXT1", 4, 8, 1, {redBlock, blueBlock, redBlock})};
  // The sound file has 128 + 3 * 8 = 152 bytes, and every shorter length from 0 to 151 must be
  // refused.
  for (std::size_t length = 0; length < sound.size(); ++length) {
    damaged.emplace_back(sound.data(), sound.data() + length);
  }
  for (const Bytes& file : damaged) {
    EXPECT_THAT([&] { gpu::Texture::fromCompressed(file, "levels/bad.atf"); },
                ThrowsMessage<base::FileError>(HasSubstr("levels/bad.atf")));
  }
}

TEST(Texture, IsCountedUntilDisposedOrGoneAndMayOutliveItsDevice) {
  const runtime::Bitmap green(3, 5, runtime::Pixel::opaque(0x00FF00));
  const std::size_t before = gpu::Texture::liveCount();
  auto kept = gpu::Texture::fromBitmap(green);
  {
    TestScreen screen({8, 8});
    EXPECT_THAT(show(screen.device, *kept, gpu::Blend::Opaque).at(4, 4), IsColor(0x00FF00));
    const auto disposed = gpu::Texture::fromBitmap(green);
    EXPECT_EQ(gpu::Texture::liveCount(), before + 2);
    disposed->dispose();
    // Neither this second call nor the destructor may lower the count again.
    disposed->dispose();
  }
  EXPECT_EQ(gpu::Texture::liveCount(), before + 1);
  // The device is gone by now, so this destroys a texture that was drawn with a device no longer
  // there.
  kept = nullptr;
  EXPECT_EQ(gpu::Texture::liveCount(), before);
}

TEST(Program, ReportsWhatTheCompilerSays) {
  const TestScreen screen({8, 8});
  // `nowhere` is undeclared, so the compiler's message has to name it, and the error has to carry
  // that message.
  EXPECT_THAT([] { gpu::Program("void main() { gl_Position = nowhere; }", "void main() {}"); },
              ThrowsMessage<base::Error>(HasSubstr("nowhere")));
}

} // namespace

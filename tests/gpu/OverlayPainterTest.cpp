/*
 * Paints overlays of scaled pictures on a 64 x 64 test screen and checks the pixels, the draw
 * calls and the textures left alive.
 */
#include "gpu/OverlayPainter.h"

#include "support/TestScreen.h"

namespace {

using runtime::Bitmap;
using runtime::Pixel;

TEST(OverlayPainter, PaintsPicturesUprightInOrderAndForgetsThem) {
  TestScreen screen({64, 64});
  gpu::OverlayPainter painter;
  runtime::Overlay overlay;
  auto redOverBlue = std::make_shared<Bitmap>(1, 2, Pixel::opaque(0x0000FF));
  redOverBlue->at(0, 0) = Pixel::opaque(0xFF0000);
  const auto back = overlay.add({redOverBlue, 0, 0, 64, 64});
  overlay.add({std::make_shared<Bitmap>(1, 1, Pixel::opaque(0x00FF00)), 32, 0, 32, 8, 0.5});

  painter.paint(overlay);
  const Bitmap shot = screen.device.readScreen();
  EXPECT_THAT(shot.at(4, 4), IsColor(0xFF0000));
  // Half green over the red top gives 0x808000; painted in the other order this would be plain
  // red.
  EXPECT_THAT(shot.at(60, 4), IsColor(0x808000));
  EXPECT_THAT(shot.at(60, 60), IsColor(0x0000FF));

  overlay.remove(back);
  painter.paint(overlay);
  // Only the green picture's texture may be left. The count is not relative, so a texture still
  // alive from elsewhere would also fail this.
  EXPECT_EQ(gpu::Texture::liveCount(), 1U);
}

TEST(OverlayPainter, SkipsWhatAnOpaquePictureOverTheWholeScreenHides) {
  TestScreen screen({64, 64});
  gpu::OverlayPainter painter;
  runtime::Overlay overlay;
  overlay.add({std::make_shared<Bitmap>(1, 1, Pixel::opaque(0xFF0000)), 0, 0, 64, 64});
  // Spans -1 to 64 and so hides the red picture, which leaves two draw calls for three pictures.
  const auto cover =
      overlay.add({std::make_shared<Bitmap>(1, 1, Pixel::opaque(0x0000FF)), -1, 0, 65, 64});
  overlay.add({std::make_shared<Bitmap>(1, 1, Pixel::opaque(0x00FF00)), 32, 0, 32, 8, 0.5});
  const auto paint = [&] {
    screen.device.beginFrame();
    painter.paint(overlay);
    return screen.device.counters().drawCalls;
  };

  EXPECT_EQ(paint(), 2U);
  const Bitmap shot = screen.device.readScreen();
  EXPECT_THAT(shot.at(4, 4), IsColor(0x0000FF));
  EXPECT_THAT(shot.at(60, 4), IsColor(0x008080));

  // Either change brings the red picture back: alpha 0.9 lets it through, and width 63 ends the
  // cover at 62, short of the right edge.
  for (const auto& [alpha, width] : {std::pair{0.9, 65.0}, std::pair{1.0, 63.0}}) {
    cover->alpha = alpha;
    cover->width = width;
    EXPECT_EQ(paint(), 3U) << alpha << ' ' << width;
  }
}

} // namespace

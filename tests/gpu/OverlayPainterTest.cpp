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
  EXPECT_THAT(shot.at(60, 4), IsColor(0x808000));
  EXPECT_THAT(shot.at(60, 60), IsColor(0x0000FF));

  overlay.remove(back);
  painter.paint(overlay);
  EXPECT_EQ(gpu::Texture::liveCount(), 1U);
}

} // namespace

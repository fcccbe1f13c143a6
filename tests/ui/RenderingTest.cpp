/*
 * Draws small stages on a test device, reads the screen back as a bitmap and checks colours at
 * chosen pixels, along with the device's draw call and triangle counts. Most tests put nodes on
 * the fixture's stage, call frame() for one complete begin, draw and end cycle, and inspect the
 * bitmap it returns. An optional 3D view goes into the same frame below the stage. The expected
 * colours follow from the blending arithmetic, so they change with the inputs set up beside them.
 */
#include "gpu/Texture.h"
#include "runtime/Application.h"
#include "scene/Camera.h"
#include "scene/Geometry.h"
#include "scene/Material.h"
#include "scene/Mesh.h"
#include "scene/View.h"
#include "support/TestScreen.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Renderer.h"
#include "ui/Stage.h"

#include <algorithm>

namespace ui {
namespace {

using runtime::Bitmap;
using runtime::Pixel;

/// `left` and `right` side by side, each a square of `side` pixels.
Bitmap halves(int side, Pixel left, Pixel right) {
  Bitmap bitmap(2 * side, side, left);
  bitmap.copyPixels(Bitmap(side, side, right), side, 0);
  return bitmap;
}

class Rendering : public testing::Test {
protected:
  static gpu::Size screenSize() {
    const auto& application = runtime::Application::instance();
    return {application.screenWidth(), application.screenHeight()};
  }

  // Returns the new node so that a test can still change its blend mode, scale or alpha before the
  // frame is drawn. Later nodes lie over earlier ones.
  template <class T, class... Args> base::Ref<T> put(double x, double y, Args&&... args) {
    auto node = stage.addNew<T>(std::forward<Args>(args)...);
    node->setPosition(x, y);
    return node;
  }

  Bitmap frame(scene::View* view = nullptr) {
    screen.device.beginFrame();
    // The view has to render before the stage draws, or it would paint over the pictures and text
    // that belong on top.
    if (view != nullptr) {
      view->render();
    }
    stage.draw();
    screen.device.endFrame();
    return screen.device.readScreen();
  }

  // Declared ahead of the stage, so the device exists before the stage is constructed and is
  // destroyed after it.
  TestScreen screen{screenSize()};
  Stage stage;
};

TEST_F(Rendering, PicturesAndOutlinedTextLieOverAFoggedScene) {
  // Colours that 16-bit colour holds as they are.
  const auto paint = base::make<scene::TextureMaterial>(
      gpu::Texture::fromBitmap(halves(64, Pixel::opaque(0x218221), Pixel::opaque(0x846121))));
  paint->fog = {0xC0E0FF, 600, 1000};
  const auto world = base::make<scene::Node>();
  // Twelve planes, 200 apart, carry the ground well past 1000, where the fog is complete. That is
  // why the pixel at (640, 430) is expected to be pure fog colour, while the near ground at (50,
  // 670) keeps its own.
  for (int z = 0; z < 2400; z += 200) {
    const auto ground = base::make<scene::Mesh>(scene::Geometry::plane(4000, 200), paint);
    ground->setY(-200);
    ground->setZ(z);
    world->addChild(ground);
  }
  scene::View view(world, base::make<scene::Camera>(), screenSize());

  put<Image>(100, 650,
             Texture::fromBitmap(halves(40, Pixel::opaque(0xFF0000), {255, 255, 255, 128})));
  put<Label>(700, 600, 400, 120, "I<font color='#00ff00'> Quorvex</font>",
             TextFormat{.font = "CALVINN",
                        .size = 100,
                        .color = 0xFCFE2D,
                        .hAlign = HAlign::Left,
                        .html = true,
                        .outline = 3});
  const Bitmap picture = frame(&view);
  picture.savePng(std::filesystem::path(testing::TempDir()) / "quorvex-layers.png");

  EXPECT_THAT(picture.at(50, 670), IsColor(0x218221));
  EXPECT_THAT(picture.at(640, 430), IsColor(0xC0E0FF));
  EXPECT_THAT(picture.at(120, 670), IsColor(0xFF0000));
  // The picture's right half starts at x = 140. White at alpha 128 over the ground's red of 33
  // gives 128 + 33 * 127 / 255, about 144, which is 0x90.
  EXPECT_THAT(picture.at(160, 670), IsColor(0x90C090));

  // Across the letter I: ground, outline, letter, outline, ground.
  std::vector<Pixel> bands;
  for (int x = 695; x < 728; ++x) {
    const Pixel pixel = picture.at(x, 660);
    // A pixel counts only if its right neighbour is equal, which drops the blended columns at the
    // edges, and only if it differs from the last band, which folds a run into one entry.
    if (pixel == picture.at(x + 1, 660) && (bands.empty() || bands.back() != pixel)) {
      bands.push_back(pixel);
    }
  }
  EXPECT_THAT(bands, testing::ElementsAre(IsColor(0x846121), IsColor(0), IsColor(0xFCFE2D),
                                          IsColor(0), IsColor(0x846121)));
  // The font tag's green must win over the yellow of the format for the whole word.
  EXPECT_GT(std::ranges::count(picture.pixels(), Pixel::opaque(0x00FF00)), 3000);
}

TEST_F(Rendering, BlendModesAlphaAndRegions) {
  const auto texture = Texture::fromBitmap(halves(20, Pixel::opaque(0x800000), {}));
  put<Quad>(0, 0, 400, 20, 0x8080FF);
  const auto eraser = put<Container>(0, 0);
  // Mode and alpha sit on the container while its child does the painting, so both must pass down.
  // Erasing at 0.75 leaves a quarter of the quad: 0x80 becomes 0x20 and 0xFF becomes 0x40.
  eraser->blendMode = BlendMode::Erase;
  eraser->setAlpha(0.75);
  eraser->addNew<Image>(texture);
  // Screen adds both colours and subtracts their product: for red, 128 + 128 - 64 = 192, or 0xC0.
  // The clear half leaves the quad as it was.
  put<Image>(100, 0, texture)->blendMode = BlendMode::Screen;
  // The region takes columns 10 to 29, ten red and ten clear. Doubled in width, red covers x = 200
  // to 219 and the clear part 220 to 239, hence the probes at 215 and 225.
  put<Image>(200, 0, texture->region({10, 0, 20, 20}))->setScaleX(2);
  const auto freed = Texture::fromBitmap(Bitmap(20, 20, Pixel::opaque(0)));
  put<Image>(300, 0, freed);
  // The image still refers to the texture when it is disposed of, and must then draw nothing: the
  // quad shows at x = 310.
  freed->dispose();

  const Bitmap picture = frame();
  for (const auto& [x, color] : {std::pair{10, 0x202040},
                                 {30, 0x8080FF},
                                 {110, 0xC080FF},
                                 {130, 0x8080FF},
                                 {215, 0x800000},
                                 {225, 0x8080FF},
                                 {310, 0x8080FF}}) {
    EXPECT_THAT(picture.at(x, 10), IsColor(color)) << "at " << x;
  }
}

TEST_F(Rendering, BatchesNeighboursAndSkipsWhatCannotBeSeen) {
  put<Label>(0, 0, 100, 50, "covered");
  put<Quad>(0, 0, stage.stageWidth(), stage.stageHeight());
  const auto star = Texture::fromBitmap(Bitmap(4, 4, Pixel::opaque(0xFFFF00)));
  for (int i = 0; i < 100; ++i) {
    put<Image>(5 * i, 0, star);
    // These quads end at x = -40, off the stage. If they were drawn, they would split the stars
    // into separate batches. One call for the large quad and one for the stars remain, with two
    // triangles for each of 101 rectangles.
    put<Quad>(-50, 0, 10, 10);
  }
  EXPECT_THAT(frame().at(496, 1), IsColor(0xFFFF00));
  EXPECT_EQ(screen.device.counters().drawCalls, 2);
  EXPECT_EQ(screen.device.counters().triangles, 2 * 101);
}

TEST_F(Rendering, PreparingPaintsNothingAndTheNextStageDrawsAsUsual) {
  put<Quad>(0, 0, stage.stageWidth(), stage.stageHeight(), 0x8080FF);
  frame();
  Renderer::prepare();
  const Bitmap prepared = screen.device.readScreen();
  EXPECT_TRUE(std::ranges::all_of(prepared.pixels(),
                                  [](Pixel pixel) { return pixel == Pixel::opaque(0x8080FF); }));

  Stage next;
  next.addNew<Image>(Texture::fromBitmap(Bitmap(4, 4, Pixel::opaque(0xFFFF00))));
  // frame() would draw the fixture's stage, so this frame is begun by hand, and its single draw
  // call belongs to the new stage.
  screen.device.beginFrame();
  next.draw();
  EXPECT_THAT(screen.device.readScreen().at(1, 1), IsColor(0xFFFF00));
  EXPECT_EQ(screen.device.counters().drawCalls, 1);
}

} // namespace
} // namespace ui

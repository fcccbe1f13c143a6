/*
 * Renders small scenes into an offscreen 200 by 100 screen and checks single pixels, draw counters
 * and projected points. Each test fills the fixture's scene, mostly with walls, then calls frame,
 * which draws once and reads the screen back. A point at (x, y, z) before the unmoved camera
 * appears at about (100 + 86.6 x / z, 50 - 86.6 y / z), from which the sampled pixels follow.
 */
#include "scene/View.h"
#include "gpu/Texture.h"
#include "scene/Billboard.h"
#include "scene/LookAtController.h"
#include "scene/Mesh.h"
#include "support/TestScreen.h"
#include "support/Vectors.h"

namespace {

using namespace scene;
using base::make;

/// A camera at the origin that looks along +z.
class ViewTest : public testing::Test {
protected:
  /// An upright square that faces the camera.
  base::Ref<Mesh> addWall(base::Ref<Material> material, const base::Vec3& position, double size) {
    auto wall = make<Mesh>(Geometry::plane(size, size), std::move(material));
    // An unturned plane lies flat and faces up; -90 about x turns its face from +y to -z, toward
    // the camera.
    wall->setRotationX(-90);
    wall->setPosition(position);
    view.scene->addChild(wall);
    return wall;
  }

  /// Red and green above, blue and clear below.
  static base::Ref<TextureMaterial> quarters() {
    runtime::Bitmap picture(2, 2);
    picture.at(0, 0) = runtime::Pixel::opaque(0xFF0000);
    picture.at(1, 0) = runtime::Pixel::opaque(0x00FF00);
    // The fourth pixel is left as a new bitmap has it, which is the clear quarter.
    picture.at(0, 1) = runtime::Pixel::opaque(0x0000FF);
    return make<TextureMaterial>(gpu::Texture::fromBitmap(picture), false, false, false);
  }

  // Reads the screen after endFrame, when the whole frame has been submitted. Counters checked
  // after this call include its drawing.
  runtime::Bitmap frame() {
    screen.device.beginFrame();
    view.render();
    screen.device.endFrame();
    return screen.device.readScreen();
  }

  // Declared before the view, so the GL context exists before anything else in the fixture and is
  // destroyed after the view.
  TestScreen screen{{200, 100}};
  View view{make<Node>(), make<Camera>(), {200, 100}};
};

TEST_F(ViewTest, ShowsPicturesUprightAndFogsThemByDepth) {
  const auto material = quarters();
  addWall(material, {0, 0, 500}, 400);
  runtime::Bitmap shot = frame();
  EXPECT_THAT(shot.at(80, 30), IsColor(0xFF0000));
  EXPECT_THAT(shot.at(120, 30), IsColor(0x00FF00));
  EXPECT_THAT(shot.at(80, 70), IsColor(0x0000FF));

  // The wall is at depth 500, a quarter of the way from 400 to 800, so red keeps 0xFF * 0.75 =
  // 0xBF and the fog adds 0x40 of green and blue.
  material->fog = Fog{0x00FFFF, 400, 800};
  EXPECT_THAT(frame().at(80, 30), IsColor(0xBF4040));
  material->fog = Fog{0x00FFFF, 0, 100};
  EXPECT_THAT(frame().at(80, 30), IsColor(0x00FFFF));
  // A range that is not a number must leave the picture unfogged.
  material->fog = Fog{0x00FFFF, NAN, NAN};
  EXPECT_THAT(frame().at(80, 30), IsColor(0xFF0000));
}

// The walls are added out of depth order on purpose, with the opaque ones after the see-through
// ones, so the result depends on the view's sorting.
TEST_F(ViewTest, BlendsFromFarToNearBehindWhatIsOpaque) {
  addWall(make<ColorMaterial>(0xFF0000, 0.5), {0, 0, 200}, 1000);
  addWall(make<ColorMaterial>(0x00FF00, 0.5), {0, 0, 300}, 2000);
  addWall(make<ColorMaterial>(0xFFFFFF), {0, 0, 100}, 20);
  addWall(make<ColorMaterial>(0x0000FF), {0, 0, 400}, 2000);
  const auto glow = make<ColorMaterial>(0x402000);
  glow->blendMode = BlendMode::Add;
  addWall(glow, {60, 0, 100}, 20);

  const runtime::Bitmap shot = frame();
  EXPECT_THAT(shot.at(100, 50), IsColor(0xFFFFFF));
  // Half green over blue gives 0x008080, then half red over that gives 0x804040. The other order
  // would give 0x408040.
  EXPECT_THAT(shot.at(20, 50), IsColor(0x804040));
  // The glow is centred at 100 + 86.6 * 60 / 100 = 152 and adds 0x402000 to the blend behind it.
  EXPECT_THAT(shot.at(152, 50), IsColor(0xC06040));
}

TEST_F(ViewTest, APicturesAlphaCountsOnlyWhenAskedFor) {
  addWall(make<ColorMaterial>(0xFFFFFF), {0, 0, 900}, 2000);
  const auto material = quarters();
  addWall(material, {0, 0, 500}, 400);
  // Pixel (120, 70) falls in the clear quarter, which covers the white wall with black until a
  // threshold or blending is switched on.
  EXPECT_THAT(frame().at(120, 70), IsColor(0x000000));
  material->setAlphaThreshold(0.5);
  EXPECT_THAT(frame().at(120, 70), IsColor(0xFFFFFF));
  material->setAlphaThreshold(0);
  material->alphaBlending = true;
  EXPECT_THAT(frame().at(120, 70), IsColor(0xFFFFFF));
  // A mesh whose texture is gone is skipped, so the white wall shows even where red was.
  material->texture->dispose();
  EXPECT_THAT(frame().at(80, 30), IsColor(0xFFFFFF));
}

TEST_F(ViewTest, LeavesOutWhatCannotBeSeen) {
  const auto white = make<ColorMaterial>(0xFFFFFF);
  // In turn: behind the camera, far off to the side, too distant, hidden, and turned away.
  addWall(white, {0, 0, -500}, 100);
  addWall(white, {5000, 0, 500}, 100);
  addWall(white, {0, 0, 4000}, 100);
  addWall(white, {0, 0, 500}, 100)->visible = false;
  addWall(white, {0, 0, 500}, 100)->setRotationY(180);
  frame();
  EXPECT_EQ(screen.device.counters().triangles, 0U);

  // This brings back just the wall that was turned away, as two triangles; the other four stay
  // out.
  white->bothSides = true;
  EXPECT_THAT(frame().at(100, 50), IsColor(0xFFFFFF));
  EXPECT_EQ(screen.device.counters().triangles, 2U);

  for (const auto& wall : view.scene->children()) {
    static_cast<Mesh&>(*wall).geometry->solid = true;
  }
  // For an opaque material, solid geometry wins over bothSides and hides the backs again.
  EXPECT_THAT(frame().at(100, 50), IsColor(0x000000));
  white->setAlpha(0.5);
  EXPECT_THAT(frame().at(100, 50), IsColor(0x808080)) << "a see-through solid shows its backs";

  // A floor that reaches behind the camera still faces it.
  addWall(make<ColorMaterial>(0x00FF00), {0, -100, 0}, 4000)->setRotationX(0);
  // This pixel is 45 rows below the middle and so looks at the floor about 190 units ahead.
  EXPECT_THAT(frame().at(100, 95), IsColor(0x00FF00));
}

TEST_F(ViewTest, TrianglesSmallerThanAPixelLeaveNoHoles) {
  const auto white = make<ColorMaterial>(0xFFFFFF);
  constexpr int tiles = 60;
  for (int row = 0; row < tiles; ++row) {
    for (int column = 0; column < tiles; ++column) {
      // A tile of 2 units at depth 500 is about 0.35 pixels wide. Together the tiles span about 20
      // pixels around the middle, and the loops below stay inside that.
      addWall(white, {2 * column - tiles, 2 * row - tiles, 500}, 2);
    }
  }
  const runtime::Bitmap shot = frame();
  for (int y = 42; y < 58; ++y) {
    for (int x = 92; x < 108; ++x) {
      ASSERT_THAT(shot.at(x, y), IsColor(0xFFFFFF)) << x << ", " << y;
    }
  }
}

TEST_F(ViewTest, BillboardsFaceTheCameraFadeAloneAndShareOneDraw) {
  // From here the camera looks along -x, so +z is to its right.
  view.camera->setPosition({500, 0, 0});
  view.camera->lookAt({0, 0, 0});
  const auto shared = quarters();
  shared->alphaBlending = true;
  for (const double z : {-300, 0, 300}) {
    const auto billboard = make<Billboard>(shared, 100, 100);
    billboard->setZ(z);
    billboard->setScale(2);
    billboard->setAlpha(z > 0 ? 0.5 : 1);
    view.scene->addChild(billboard);
  }
  const runtime::Bitmap shot = frame();
  // Doubled to 200 units, the middle billboard reaches 17 pixels each way. This pixel is 14 out,
  // so it is hit only if the scale counts and the square faces the camera.
  EXPECT_THAT(shot.at(86, 36), IsColor(0xFF0000));
  EXPECT_THAT(shot.at(114, 36), IsColor(0x00FF00));
  // The billboard at z 300 has its own alpha of 0.5, which halves red over black although the
  // material is shared.
  EXPECT_THAT(shot.at(138, 36), IsColor(0x800000));
  EXPECT_EQ(screen.device.counters().drawCalls, 1U);
}

TEST_F(ViewTest, ProjectsToPixelsAndMirrorsWhatIsBehind) {
  // This is the half height seen at depth 100, so the point lands on the top edge, 50 pixels right
  // of the middle.
  const double top = 100 * std::tan(base::toRadians(30));
  EXPECT_THAT(view.project({top, top, 100}), IsAt(150, 0, 100));
  // Dividing by the negative depth mirrors x: 100 - 50 = 50.
  EXPECT_THAT(view.project({top, 0, -100}), IsAt(50, 50, -100));
  EXPECT_TRUE(std::isfinite(view.project({1, 1, 0}).x));
}

TEST_F(ViewTest, AChangedControllerIsUpdatedOnceEvenWithoutDrawing) {
  struct Counter : LookAtController {
    using LookAtController::LookAtController;
    // Replaces the real update, so the test counts calls and the camera stays put.
    void update() override { ++updates; }
    int updates = 0;
  } controller(view.camera);
  addWall(make<ColorMaterial>(), {0, 0, 500}, 100);
  screen.device.setDrawing(false);

  controller.setLookAtPosition({1, 2, 3});
  controller.setLookAtPosition({4, 5, 6});
  frame();
  frame();
  EXPECT_EQ(controller.updates, 1);
  EXPECT_EQ(screen.device.counters().drawCalls, 0U);
}

} // namespace

#include "drive/Pictures.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Main.h"
#include "game/SceneExtensions/WHoverController.h"
#include "game/World.h"
#include "runtime/Application.h"
#include "support/GameTest.h"

namespace picture = drive::picture;

namespace {

using namespace game;
using enum runtime::TouchPhase;

/// Level 1, whose camera starts at pan 45 and tilt 15, 800 units away. On this screen a pixel of a
/// drag is 0.24 degrees.
class CameraTouchControlTest : public GameTest {
protected:
  CameraTouchControlTest() {
    drive::saves::returningPlayer();
    play();
  }

  void touch(runtime::TouchPhase phase, int id, double x, double y = 300) {
    game().touch(phase, id, {x, y});
    game().frames(1);
  }

  static double pan() { return World::HoverCam->panAngle(); }
  static double distance() { return World::HoverCam->distance(); }
};

TEST_F(CameraTouchControlTest, ADragTurnsAndRaisesTheCameraWithinItsLimits) {
  touch(Began, 0, 600);
  touch(Moved, 0, 700, 350);
  EXPECT_NEAR(pan(), 69, 1e-9);
  EXPECT_NEAR(World::HoverCam->tiltAngle(), 27, 1e-9);
  touch(Moved, 0, 700, 700);
  EXPECT_EQ(World::HoverCam->tiltAngle(), 80);
  EXPECT_LT(World::HoverCam->currentPanAngle(), 69) << "the camera eases after its target";

  // The drag still measures from where it began, so coming back first undoes what the limit held.
  touch(Moved, 0, 700, 600);
  EXPECT_EQ(World::HoverCam->tiltAngle(), 80);
  touch(Moved, 0, 700, 500);
  EXPECT_NEAR(World::HoverCam->tiltAngle(), 63, 1e-9);
}

TEST_F(CameraTouchControlTest, AtHalfTheFrameRateOverABlockOfFramesADragTurnsTheCameraFurther) {
  // Slow frames while the level waits at its start menu; fast ones again for the drag.
  game().level(0, TimeOfDay::MORNING);
  for (int frame = 0; frame < 1000; ++frame) {
    game().frameAfter(40);
  }
  game().startLevel();
  touch(Began, 0, 400);
  touch(Moved, 0, 500);
  EXPECT_NEAR(pan(), 45 + 100 * 0.56, 1e-9);
}

TEST_F(CameraTouchControlTest, SpellsChangeADragFromWhereItsOwnFingerIs) {
  SpellFactory& spells = SpellFactory::instance();
  touch(Began, 0, 400);
  touch(Moved, 0, 500);
  // Another finger, on the strike bar, is the one that moved last.
  const ui::ScreenItem strike = game().waitFor(picture::standardStrike);
  touch(Began, 1, strike.area.x + 20, strike.area.y + 20);

  spells.dir_Change = true;
  World::ForceMouseDown();
  touch(Moved, 0, 550);
  EXPECT_NEAR(pan(), 45 + 24 - 12, 1e-9);

  spells.dir_Change = false;
  spells.freeze = true;
  touch(Moved, 0, 800);
  spells.freeze = false;
  spells.slowDownNumber = 0.5;
  World::ForceMouseDown();
  touch(Moved, 0, 900);
  EXPECT_NEAR(pan(), 57 + 6, 1e-9);
}

TEST_F(CameraTouchControlTest, APinchZoomsWithinTheRangeAndItsLastFingerDragsWithoutAJump) {
  touch(Began, 0, 500);
  touch(Began, 1, 700);
  for (const auto& [x, wanted] : {std::pair(750, 640), {1200, 400}, {500, 800}, {820, 500}}) {
    touch(Moved, 1, x);
    EXPECT_DOUBLE_EQ(distance(), wanted) << x;
  }
  touch(Ended, 0, 500);
  touch(Moved, 1, 830);
  touch(Moved, 1, 880);
  EXPECT_NEAR(pan(), 57, 1e-9);

  // Begun with no gap, and still with none: there is no ratio.
  touch(Began, 0, 880, 200);
  touch(Moved, 0, 880, 250);
  EXPECT_EQ(distance(), 500);

  runtime::Application::instance().postPinch(1.25);
  game().frames(1);
  EXPECT_EQ(distance(), 400);
}

TEST_F(CameraTouchControlTest, AFingerLostToThePauseOrTheLevelsEndDoesNotKeepTheCamera) {
  touch(Began, 0, 600);
  Main::PauseApplication();
  Main::ResumeApplication();
  touch(Began, 1, 300);
  touch(Moved, 1, 400);
  EXPECT_NEAR(pan(), 69, 1e-9);

  play();
  touch(Ended, 1, 400);
  touch(Began, 2, 800);
  touch(Moved, 2, 700);
  EXPECT_NEAR(pan(), 21, 1e-9);
}

} // namespace

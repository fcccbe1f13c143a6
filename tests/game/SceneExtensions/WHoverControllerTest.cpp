/*
 * Checks how the controller moves a camera round a node: target angles are set and limited, and
 * each update brings the current angles part of the way towards them. The tests share one orbit
 * that starts at pan 45 and tilt 15, with tilt limits of 5 and 80, and compare targets with
 * current values after counted updates.
 */
#include "game/SceneExtensions/WHoverController.h"
#include "support/Vectors.h"

namespace {

using game::WHoverController;

class WHoverControllerTest : public testing::Test {
protected:
  base::Ref<scene::Camera> camera = base::make<scene::Camera>();
  base::Ref<scene::Node> heroine = base::make<scene::Node>();
  WHoverController orbit{
      camera, heroine, {.panAngle = 45, .tiltAngle = 15, .minTiltAngle = 5, .maxTiltAngle = 80}};
};

// At tilt 30 the camera stands 100 * cos 30 = 86.6025 away. Its height is doubled: 20 + 2 * 100 *
// sin 30 = 120, level with the point looked at, 20 + 100, so it faces straight ahead.
TEST_F(WHoverControllerTest, CirclesOnAStretchedOrbitAndFacesTheOffsetPoint) {
  heroine->setY(20);
  orbit.setDistance(100);
  orbit.lookAtAddons = {0, 100, 0};
  orbit.forceState(90, 30);
  EXPECT_THAT(camera->position(), IsAt(86.6025, 120, 0));
  EXPECT_THAT(camera->sceneForward(), IsAt(-1, 0, 0));
}

TEST_F(WHoverControllerTest, EasesByNinthsAndKeepsItselfUpdatingUntilItArrives) {
  orbit.setTiltAngle(60);
  orbit.setPanAngle(-37.6);
  orbit.updateIfChanged();
  // One ninth of the way from 15 to 60 is 5.
  EXPECT_DOUBLE_EQ(orbit.currentTiltAngle(), 20);

  for (int frame = 0; frame < 100; ++frame) {
    orbit.updateIfChanged();
  }
  EXPECT_EQ(orbit.currentTiltAngle(), 60);
  EXPECT_EQ(orbit.currentPanAngle(), -37.6);
  // The whole-number getter cuts towards zero, so -37.6 gives -37.
  EXPECT_EQ(orbit.getCurrentPanAngle(), -37);
}

TEST_F(WHoverControllerTest, TheMinimumTiltLiftsTheTargetAndBeatsTheMaximum) {
  orbit.setMinTiltAngle(24);
  orbit.forceState(45, 15);
  EXPECT_EQ(orbit.tiltAngle(), 24);
  // forceState starts the tilt at 15 and eases once towards the lifted target: 15 + (24 - 15) / 9
  // = 16.
  EXPECT_DOUBLE_EQ(orbit.currentTiltAngle(), 16);

  orbit.setMinTiltAngle(85);
  orbit.setTiltAngle(10);
  EXPECT_EQ(orbit.tiltAngle(), 85);
}

TEST_F(WHoverControllerTest, PanLimitsOfZeroAreNoneWhenBuiltAndRealWhenSetLater) {
  WHoverController unlimited(camera, heroine, {.panAngle = 45, .minPanAngle = 0, .maxPanAngle = 0});
  for (const double pan : {200.0, -200.0}) {
    unlimited.setPanAngle(pan);
    EXPECT_EQ(unlimited.panAngle(), pan);
  }
  // A new limit leaves the present target alone; it applies from the next setPanAngle on, which
  // turns 50 into 0.
  unlimited.setMaxPanAngle(0);
  EXPECT_EQ(unlimited.panAngle(), -200);
  unlimited.setPanAngle(50);
  EXPECT_EQ(unlimited.panAngle(), 0);
  unlimited.setMinPanAngle(0);
  unlimited.setPanAngle(-50);
  EXPECT_EQ(unlimited.panAngle(), 0);
}

TEST_F(WHoverControllerTest, ItSnapsOnlyWhenBothAnglesAreWithinAHundredthOfADegree) {
  // The tilt is within a hundredth from the start, the pan after six updates of eight ninths.
  orbit.setTiltAngle(15.009);
  orbit.setPanAngle(45.02);
  int updates = 0;
  // The pan gap is 0.02 * (8/9)^5 = 0.0111 after five updates and 0.0099 after six. The cap of 20
  // keeps a failure from looping forever.
  while (orbit.currentPanAngle() != 45.02 && updates < 20) {
    orbit.update();
    ++updates;
    if (orbit.currentPanAngle() != 45.02) {
      EXPECT_NE(orbit.currentTiltAngle(), 15.009) << "the tilt snapped alone";
    }
  }
  EXPECT_EQ(updates, 6);
  EXPECT_EQ(orbit.currentTiltAngle(), 15.009);
}

TEST_F(WHoverControllerTest, AWrappedPanTurnsTheShortWay) {
  orbit.setSteps(0);
  orbit.setWrapPanAngle(true);
  orbit.forceState(10, 15);
  orbit.setPanAngle(-30);
  orbit.update();
  EXPECT_EQ(orbit.panAngle(), 330);
  // The target wraps from -30 to 330. Going down from 10 is shorter, so the pan counts as 370, and
  // one update covers half of the 40 degrees.
  EXPECT_EQ(orbit.currentPanAngle(), 350);
}

} // namespace

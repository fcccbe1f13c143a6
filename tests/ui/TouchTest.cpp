/*
 * Sends simulated fingers through a TouchRouter to a small page and checks which nodes hear of
 * them and whether the button fires. The page holds a large ground with a button above it, and the
 * tests watch events bubble from the touched node up to the page. Several tests cancel touches, or
 * remove or destroy nodes, while a finger is down or an event is being delivered.
 */
#include "ui/Button.h"
#include "ui/Stage.h"

#include <gmock/gmock.h>

namespace ui {
namespace {

using testing::ElementsAre;

class Touches : public testing::Test {
protected:
  Touches() {
    button->setPosition(100, 100);
    button->triggered.add({&stage, [this] { ++fired; }});
  }

  void watch(Node& node, const std::string& name) {
    node.touched.add({&node, [this, name](TouchEvent& event) {
                        // Indexed by the value of the touch's phase, so the order must match
                        // TouchPhase. A cancelled touch is logged as such whatever its phase.
                        constexpr std::array phases{" began", " moved", " rests", " ended"};
                        const Touch& touch = event.touch();
                        log.push_back(name +
                                      (touch.cancelled
                                           ? " cancelled"
                                           : phases.at(static_cast<std::size_t>(touch.phase))));
                      }});
  }

  void tap(Point position) {
    fingers.press(0, position);
    fingers.release(0, position);
  }

  Stage stage;
  // Members are built in this order and each needs those before it: the router its stage, the page
  // the stage, and the ground and button the page. The ground comes before the button so that the
  // button lies on top.
  TouchRouter fingers{stage};
  base::Ref<Container> page = stage.addNew<Container>();
  base::Ref<Quad> ground = page->addNew<Quad>(500, 500);
  base::Ref<Button> button = page->addNew<Button>(Texture::solid(100, 40, 0));
  // The button's centre: 100 + 100 / 2 and 100 + 40 / 2.
  const Point onButton{150, 120};
  std::vector<std::string> log;
  int fired = 0;
};

TEST_F(Touches, StayWithTheirTargetAndBubbleUntilConsumed) {
  watch(*ground, "ground");
  watch(*page, "page");
  fingers.press(1, {5, 5});
  // Added after the press, so the page hears of the beginning but of nothing later. The ground's
  // own log still grows, even as the finger passes over the button and lifts outside.
  ground->touched.add({ground.get(), [](TouchEvent& event) { event.consume(); }});
  fingers.move(1, onButton);
  fingers.release(1, {900, 900});
  EXPECT_THAT(log, ElementsAre("ground began", "page began", "ground moved", "ground ended"));
  EXPECT_EQ(fired, 0);
}

TEST_F(Touches, PassThroughTheInvisibleAndUntouchableButNotTheTransparent) {
  const auto cover = page->addNew<Quad>(500, 500);
  // Full transparency doesn't let a touch through: the cover, added last, still takes the tap.
  cover->setAlpha(0);
  tap(onButton);
  EXPECT_EQ(fired, 0);
  cover->touchable = false;
  page->addNew<Quad>(500, 500)->visible = false;
  page->addNew<Quad>(500, 500)->setScale(0);
  tap(onButton);
  EXPECT_EQ(fired, 1);
}

TEST_F(Touches, AnEventListsTheOtherFingersOnANode) {
  std::vector<Touch> seen;
  // Each event overwrites the list, so the checks see the last move. It holds fingers 7 and 9,
  // since 8 went down on the button.
  ground->touched.add({ground.get(), [&](TouchEvent& event) { seen = event.touchesOn(*ground); }});
  fingers.press(7, {5, 5});
  fingers.press(8, onButton);
  fingers.press(9, {400, 5});
  fingers.move(9, {410, 5});
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(seen[1].movement(), Point(10, 0));
}

TEST_F(Touches, AButtonScalesAboutItsCentreAndLetsGoOfAStrayFinger) {
  button->scaleWhenDown = 1.5;
  fingers.press(0, onButton);
  // Scaled by 1.5, 100 by 40 becomes 150 by 60. Around the centre (150, 120) the corner lies at
  // 150 - 75 and 120 - 30.
  EXPECT_EQ(button->bounds(), (Rect{75, 90, 150, 60}));
  fingers.move(0, {400, 400});
  EXPECT_EQ(button->bounds(), (Rect{100, 100, 100, 40}));
  // Coming back doesn't revive the press once the finger has strayed.
  fingers.release(0, onButton);

  button->setEnabled(false);
  tap(onButton);
  EXPECT_EQ(fired, 0);
}

TEST_F(Touches, ClearingOrLeavingTheStageCancelsWithoutFiring) {
  watch(*button, "button");
  fingers.press(0, onButton);
  fingers.cancelAll();
  fingers.release(0, onButton);

  fingers.press(0, onButton);
  // Taking the page off the stage also cancels a touch on its child, and the later release goes
  // unheard.
  page->removeFromParent();
  fingers.release(0, onButton);
  EXPECT_THAT(log,
              ElementsAre("button began", "button cancelled", "button began", "button cancelled"));
  EXPECT_FALSE(button->isDown());
  EXPECT_EQ(fired, 0);
}

TEST_F(Touches, ATriggerMayDestroyItsPageAndClearTheTouches) {
  const base::Weak<Button> watched = button;
  button->triggered.add({page.get(), [this] {
                           // Runs while the button is still delivering its trigger. The finger
                           // resting on the ground gives cancelAll() another touch to end, and
                           // dropping the fixture's reference lets the button go, as the empty
                           // weak reference shows.
                           fingers.cancelAll();
                           std::exchange(page, nullptr)->dispose();
                           button.reset();
                         }});
  fingers.press(5, {5, 5});
  tap(onButton);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(watched);
}

TEST_F(Touches, AButtonAnswersOnlyTheFingerThatPressedItWhileItIsEnabled) {
  fingers.press(0, onButton);
  fingers.press(1, onButton);
  // The second finger neither fires the button nor releases it, wherever it lifts.
  fingers.release(1, {400, 400});
  fingers.release(0, onButton);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(button->isDown());

  fingers.press(0, onButton);
  // Disabling the button in mid-press forfeits that press, so the count stays at 1.
  button->setEnabled(false);
  fingers.release(0, onButton);
  EXPECT_EQ(fired, 1);
}

TEST_F(Touches, AListenerThatClearsTheTouchesEndsTheirWayUp) {
  watch(*page, "page");
  ground->touched.add({ground.get(), [this](TouchEvent& event) {
                         // Without this check the listener would call cancelAll() again on hearing
                         // of the cancellation. The page logs only that cancellation, because the
                         // beginning stops its way up here.
                         if (event.touch().phase == TouchPhase::Began) {
                           fingers.cancelAll();
                         }
                       }});
  fingers.press(1, {5, 5});
  EXPECT_THAT(log, ElementsAre("page cancelled"));
}

} // namespace
} // namespace ui

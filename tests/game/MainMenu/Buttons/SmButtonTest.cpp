/*
 * Checks how a button turns touches into a press that begins, fires and ends, using two probes
 * that log these steps in order. The fixture puts both probes on one sheet; the tests send them
 * taps or single finger moves and compare the logs and sounds. The last test replaces the probes
 * with a real sound switch.
 */
#include "game/MainMenu/Buttons/SmButton.h"

#include "game/Main.h"
#include "game/MainMenu/Buttons/SoundBtn.h"
#include "game/Ustawienia/UserSettings.h"
#include "support/WidgetTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Writes down what happens to it.
struct Probe : SmButton {
  Probe() : SmButton(ui::Texture::solid(100, 100, 0)) {
    triggerFun = {this, [this] { log.emplace_back("fired"); }};
    Load();
  }
  void onBegan(const ui::TouchEvent& /*event*/) override { log.emplace_back("began"); }
  void onEnd(const ui::TouchEvent& /*event*/) override { log.emplace_back("ended"); }

  std::vector<std::string> log;
};

class SmButtonTest : public WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    first = sheet->addNew<Probe>();
    second = sheet->addNew<Probe>();
    // Each probe is 100 wide, so at 400 the second one is clear of the first and each test point
    // hits just one of them.
    second->setX(400);
  }

  base::Ref<Probe> first;
  base::Ref<Probe> second;
  const ui::Point onFirst{50, 50};
  const ui::Point onSecond{450, 50};
};

TEST_F(SmButtonTest, FiresBeforeItsTouchEndsAndClicksDoNotOverlap) {
  game().tap(onFirst);
  game().tap(onSecond);
  EXPECT_THAT(first->log, ElementsAre("began", "fired", "ended"));
  EXPECT_EQ(second->log, first->log);
  EXPECT_THAT(sounds(), Contains("/music/inne/btn.mp3").Times(1));
}

TEST_F(SmButtonTest, ADisabledButtonHoldsThePressInSilenceAndOthersAreDeaf) {
  first->setEnabled(false);
  down(1, onFirst);
  game().tap(onSecond);
  down(2, onSecond);
  up(1, onFirst);
  up(2, onSecond);
  EXPECT_THAT(first->log, ElementsAre("began", "ended"));
  // The tap leaves no entry at all, as the first button was held throughout it. Finger 2 lifts
  // after finger 1 has let go, which logs an end without a beginning.
  EXPECT_THAT(second->log, ElementsAre("ended"));
  EXPECT_THAT(sounds(), Contains("/music/inne/btn.mp3").Times(0));
}

TEST_F(SmButtonTest, ThePressIsGivenUpWithoutFiringHoweverItIsCutShort) {
  const std::vector<std::function<void()>> interruptions{[] { Main::uiView->clearTouches(); },
                                                         [this] { first->removeFromParent(); },
                                                         [this] { first->dispose(); }};
  for (const auto& interrupt : interruptions) {
    // Two of the interruptions take the button off the sheet or dispose of it, so each round puts
    // it back. Its log is not cleared, so a fire in one round also fails the later ones.
    sheet->addChild(first);
    second->log.clear();
    down(1, onFirst);
    interrupt();
    game().tap(onSecond);
    up(1, onFirst);
    // Finger 1 was still down during the tap, so the second button fires only if the cut-short
    // press no longer blocks it.
    EXPECT_THAT(second->log, Contains("fired"));
    EXPECT_THAT(first->log, Contains("fired").Times(0));
  }
}

TEST_F(SmButtonTest, ASecondFingerLeavesAHeldPressAloneAndGoesOnToWhatLiesBehind) {
  int behind = 0;
  sheet->touched.add({sheet.get(), [&behind](ui::TouchEvent& /*event*/) { ++behind; }});
  down(1, onFirst);
  down(2, onFirst);
  up(2, onFirst);
  down(2, onSecond);
  up(2, onSecond);
  up(1, onFirst);
  EXPECT_THAT(first->log, ElementsAre("began", "fired", "ended"));
  EXPECT_THAT(second->log, ElementsAre());
  EXPECT_EQ(behind, 2);
}

TEST_F(SmButtonTest, TheSoundSwitchTogglesTheSettingAndItsCross) {
  sheet->removeChildren();
  const auto button = sheet->addNew<SoundBtn>(true);
  button->Load();
  for (const bool on : {false, true}) {
    game().press("MainMenu/przyciski/sound");
    // The setting has to start as on: the first press turns it off and shows the cross, the second
    // undoes both.
    EXPECT_EQ(Main::SETTINGS->sound(), on);
    EXPECT_EQ(shows("MainMenu/przyciski/soundOff"), !on);
  }
}

} // namespace
} // namespace game

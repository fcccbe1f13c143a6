/*
 * Plays the achievements page from the map: events are sent to the hub, the page is opened by its
 * button, and rows, rewards and gold are read from the screen. The button's badge and a platform
 * without achievements are covered as well. Positions for taps come from the items on the screen,
 * so a page has to settle before it is read.
 */
#include "drive/Pictures.h"
#include "game/MainMenu/GoldPage.h"
#include "support/ProgressTest.h"

namespace picture = drive::picture;

namespace game {
namespace {

constexpr const char* header = "MainMenu/achievements page/text-tlo";
constexpr const char* rewardButton = "MainMenu/achievements page/reward-btn";

/// Installs the controller of a platform that has no achievements, in place of the phone's.
struct PlatformWithoutAchievements : Main {
  // Deriving from Main lets install() call the setter by its bare name.
  static void install() { setMainAchievementController(base::make<AchievementsControllerBase>()); }
};

class AchievementsList : public ProgressTest {
protected:
  void open() {
    game().press(picture::achievements);
    // Waits for the header first, then for the page to come to rest, as rows still moving would
    // give wrong places for taps.
    game().waitFor(header);
    settle();
  }

  /// The number on the achievements button's badge, or nothing while it is hidden.
  std::string badge() {
    const ui::Rect button = game().waitFor(picture::achievements).area;
    for (const ui::ScreenItem& info : all("MainMenu/adds/countInfo")) {
      // Several buttons may carry the same badge picture; the one that overlaps this button is
      // meant.
      if (!info.area.intersected(button).empty()) {
        for (const ui::ScreenItem& item : game().items()) {
          // The number is an item of its own, matched to the badge by its centre.
          if (item.kind == ui::ScreenItem::Kind::Text && info.area.contains(item.area.centre())) {
            return item.content;
          }
        }
      }
    }
    return "";
  }
};

TEST_F(AchievementsList, ShowsProgressAndPaysARewardOnce) {
  openMap();
  // One event feeds several goals: 25 fills the goal of 5, shown as 5/5, and is half of the goal
  // of 50.
  hub().RegisterEvent("MonkeySmashEvent", 25);
  open();
  EXPECT_FALSE(GoldPage::instance()->isInStage());
  EXPECT_TRUE(shows("5/5"));
  EXPECT_TRUE(shows("25/50"));
  const auto fills = all("MainMenu/achievements page/progress");
  EXPECT_NEAR(fills.at(1).area.width, fills.at(0).area.width / 2, 1e-6);

  ASSERT_EQ(all(rewardButton).size(), 1U);
  // The place is kept because the second tap has to hit the same spot after the reward is gone.
  const ui::Point reward = game().waitFor(":30").area.centre();
  game().tap(reward);
  game().tap(reward);
  EXPECT_EQ(gold(), 30U);

  game().back();
  settle();
  EXPECT_FALSE(shows(header));
  EXPECT_TRUE(GoldPage::instance()->isInStage());
  open();
  // Opened again, the page must remember the payment; the :60 shows that the next reward is still
  // listed.
  EXPECT_FALSE(shows(rewardButton));
  EXPECT_FALSE(shows(":30"));
  EXPECT_TRUE(shows(":60"));
}

TEST_F(AchievementsList, StaysShutWhenTheMapIsLeftWithAFingerOnItsButton) {
  openMap();
  const ui::Point button = game().waitFor(picture::achievements).area.centre();
  game().touch(runtime::TouchPhase::Began, 0, button);
  game().frames(2);
  // The map goes away between touch and release, so the release falls where the button used to be
  // and must open nothing.
  game().back();
  game().touch(runtime::TouchPhase::Ended, 0, button);
  settle();
  EXPECT_FALSE(shows(picture::achievements));
  EXPECT_FALSE(shows(header));
}

TEST_F(AchievementsList, TheLastRowScrollsFullyIntoView) {
  openMap();
  hub().RegisterEvent("WhirlMonkeyEvent", 10);
  open();
  // Eight swipes of 590 units are meant to pass the end, so the list has to stop by itself with
  // the row's bottom at 720.
  for (int swipe = 0; swipe < 8; ++swipe) {
    game().drag({100, 700}, {100, 110});
  }
  settle();
  EXPECT_NEAR(game().waitFor("MainMenu/achievements page/achievementCompleted").area.bottom(), 720,
              1e-6);
  game().press(rewardButton);
  EXPECT_EQ(gold(), 200U);
}

TEST_F(AchievementsList, TheButtonsBadgeCountsTheRewardsThatWait) {
  openMap();
  EXPECT_EQ(badge(), "");
  // 49 reaches the goal of 5 but not that of 50; the single event after it reaches both.
  hub().RegisterEvent("MonkeySmashEvent", 49);
  EXPECT_EQ(badge(), "1");
  hub().RegisterEvent("MonkeySmashEvent", 1);
  EXPECT_EQ(badge(), "2");

  open();
  game().tap(game().waitFor(":30").area.centre());
  game().back();
  settle();
  // Collecting one of the two waiting rewards lowers the badge, although both goals stay reached.
  EXPECT_EQ(badge(), "1");
}

TEST_F(AchievementsList, WithoutALoginTheButtonOnlySaysSo) {
  openMap();
  // Installed with the map already open, so the button has to ask the controller when it is
  // pressed.
  PlatformWithoutAchievements::install();
  game().press(picture::achievements);
  settle();
  EXPECT_TRUE(shows("you must be logged in to game center to view achievements."));
  EXPECT_FALSE(shows(header));
  EXPECT_TRUE(GoldPage::instance()->isInStage());
}

} // namespace
} // namespace game

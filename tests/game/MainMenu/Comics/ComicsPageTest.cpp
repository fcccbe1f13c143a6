/*
 * Plays the two comics from the map and checks when their panels, sounds and exit button arrive,
 * counting frames at 50 to the second. The fixture opens the start comic at its first panel; from
 * there tests let it run, skip it, leave it or have another page replace it. Whether the menu
 * music is among the sounds tells if the comic has given it back. The end comic and the paused
 * comic prepare their own state before they press the comics button.
 */
#include "drive/Pictures.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "support/ProgressTest.h"

namespace picture = drive::picture;

namespace {

using testing::Contains;
using testing::Not;

const std::string menuMusic = "/music/menu/menu.mp3";

std::string panel(int number) {
  return "MainMenu/comic/storys/1/" + std::to_string(number);
}

/// At the first panel of the start comic.
class ComicsPageTest : public ProgressTest {
protected:
  void SetUp() override {
    ProgressTest::SetUp();
    openMap();
    game().press(picture::playComics);
    game().waitFor(panel(1));
  }
};

TEST_F(ComicsPageTest, PanelsKeepTheirTimesWithTheMusicAndTheGoldBarAway) {
  EXPECT_THAT(sounds(), Contains("/music/comics/1.mp3"));
  const int start = game().frame();
  const std::pair<std::string, double> seconds[] = {{panel(2), 2},   {panel(3), 4},
                                                    {panel(4), 5.2}, {panel(5), 6.4},
                                                    {panel(6), 7.6}, {picture::exit, 8.8}};
  for (const auto& [name, time] : seconds) {
    game().waitFor(name);
    // Dividing by 50 turns frames into seconds: panel 2 is due 2 seconds, or 100 frames, after the
    // start, and 0.2 allows 10 frames either way.
    EXPECT_NEAR((game().frame() - start) / 50.0, time, 0.2) << name;
  }
  EXPECT_THAT(sounds(), Not(Contains(menuMusic)));
  EXPECT_FALSE(shows(picture::goldBar));

  game().press(picture::exit);
  settle();
  EXPECT_FALSE(shows(panel(1)));
  EXPECT_THAT(sounds(), Contains(menuMusic).Times(1));
  EXPECT_TRUE(shows(picture::goldBar));
}

TEST_F(ComicsPageTest, SkipShowsTheRestAtOnceAndInSilence) {
  game().press(picture::next);
  game().waitFor(picture::exit, 10);
  EXPECT_TRUE(shows(panel(6)));
  EXPECT_FALSE(shows(picture::next));
  // The panels brought in by the skip must not bring their sounds along, so only the click and the
  // menu music may be heard.
  EXPECT_THAT(sounds(), testing::Each(testing::AnyOf("/music/inne/btn.mp3", menuMusic)));
}

TEST_F(ComicsPageTest, SkipDuringAWaitShowsTheRestWhole) {
  // 60 frames are 1.2 seconds, which lies inside the wait for panel 2 at 2 seconds, so the skip
  // has to break off a running wait.
  game().frames(60);
  game().press(picture::next);
  game().waitFor(picture::exit, 10);
  std::vector<ui::ScreenItem> at;
  for (int number = 2; number <= 6; ++number) {
    at.push_back(game().find(panel(number)).value());
  }
  // Two more seconds give a leftover tween time to move a panel. The areas must stay as they were
  // right after the skip; panels 2 to 6 are held at indexes 0 to 4.
  game().frames(100);
  for (int number = 2; number <= 6; ++number) {
    const ui::ScreenItem later = game().find(panel(number)).value();
    EXPECT_EQ(later.area, at[number - 2].area) << number;
    EXPECT_EQ(at[number - 2].alpha, 1) << number;
  }
  EXPECT_THAT(sounds(), testing::Each(testing::AnyOf("/music/inne/btn.mp3", menuMusic)));
}

TEST_F(ComicsPageTest, NoPanelComesWhileItFadesOut) {
  // 95 frames are 1.9 seconds, so panel 2, due at 2 seconds, falls into the fade-out that the back
  // key starts.
  game().frames(95);
  game().back();
  EXPECT_FALSE(game().runUntil([&] { return shows(panel(2)); }, 100));
  EXPECT_THAT(sounds(), testing::ElementsAre(menuMusic));
}

TEST_F(ComicsPageTest, TornOffByAnotherPageItBringsTheMusicBack) {
  settle();
  ASSERT_THAT(sounds(), Not(Contains(menuMusic)));
  // The comic is still open here and neither its exit nor the back key was used, so the music has
  // to return by the page being replaced.
  game::Menu::Instance()->MainMenuOn();
  game().frames(200);
  EXPECT_THAT(sounds(), testing::ElementsAre(menuMusic));
}

using EndComicTest = ProgressTest;

TEST_F(EndComicTest, ShowsAPanelEveryTwoSecondsUnderTheEarlierOnesAndOnlyTheFirstTwoSound) {
  const auto endPanel = [](int number) {
    return "MainMenu/comic/storys/2/" + std::to_string(number);
  };
  game();
  reachStars(141);
  openMap();
  // Its button stands at the far right of the map.
  for (int swipe = 0; swipe < 8; ++swipe) {
    game().drag({400, 2}, {0, 2});
    settle();
  }
  game().press(picture::playComics);

  // The sounds that start in the frame that brings `content`.
  const auto arrival = [&](const std::string& content) {
    std::vector<std::string> before;
    for (int frame = 0; frame < 600 && !shows(content); ++frame) {
      // Holds the sounds as they were one frame earlier, so that the difference after the loop is
      // what the last frame started. If `content` is already on screen, the list stays empty and
      // every present sound counts as started.
      before = sounds();
      game().frames(1);
    }
    std::vector<std::string> started = sounds();
    for (const std::string& path : before) {
      // Takes out one copy for each earlier sound, so a path that starts again while its first
      // copy is still listed is reported.
      if (const auto kept = std::ranges::find(started, path); kept != started.end()) {
        started.erase(kept);
      }
    }
    return started;
  };
  EXPECT_THAT(arrival(endPanel(1)), testing::ElementsAre("/music/comics/3.mp3"));
  const int start = game().frame();
  const std::tuple<std::string, double, std::vector<std::string>> cues[] = {
      {endPanel(2), 2, {"/music/comics/2.mp3"}},
      {endPanel(3), 4, {}},
      {endPanel(4), 6, {}},
      {picture::exit, 8, {}}};
  for (const auto& [content, seconds, started] : cues) {
    EXPECT_EQ(arrival(content), started) << content;
    EXPECT_NEAR((game().frame() - start) / 50.0, seconds, 0.2) << content;
  }

  std::vector<std::string> order;
  for (const ui::ScreenItem& item : game().items()) {
    if (item.content.starts_with("MainMenu/comic/storys/2/")) {
      order.push_back(item.content);
    }
  }
  // What is drawn first is listed first, so panel 4 at the head lies under the other three.
  EXPECT_EQ(order, (std::vector{endPanel(4), endPanel(3), endPanel(2), endPanel(1)}));
}

using ComicsWhilePausedTest = ProgressTest;

TEST_F(ComicsWhilePausedTest, PlayTheirPanelsInTime) {
  openMap();
  // Set before the comic is opened, so panel timing that waited for this flag to clear would never
  // reach panel 2.
  game::EventCenterEngine::GamePoused = true;
  game().press(picture::playComics);
  game().waitFor(panel(1));
  const int start = game().frame();
  game().waitFor(panel(2));
  EXPECT_NEAR((game().frame() - start) / 50.0, 2, 0.2);
  game().waitFor(picture::exit);
}

} // namespace

/*
 * Drives the menu's pages through the running game and checks what is on screen, which callbacks
 * run and what is freed. Each test starts as a returning player, ten frames in, and mixes direct
 * calls on the one Menu instance with presses and back keys. A page switch takes frames to finish,
 * so requests made with no frame between them overlap, and several tests rely on that.
 */
#include "game/MainMenu/Menu.h"

#include "drive/Pictures.h"
#include "game/MainMenu/GoldPage.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/Ustawienia/Gold.h"
#include "gpu/Texture.h"
#include "support/Frames.h"
#include "support/GameTest.h"

namespace picture = drive::picture;

namespace game {
namespace {

class MenuTest : public GameTest {
protected:
  void SetUp() override {
    drive::saves::returningPlayer();
    game().frames(10);
  }

  static Menu& menu() { return *Menu::Instance(); }
};

TEST_F(MenuTest, ARepeatedRequestIsIgnoredAndThePageOnScreenKeepsItsPictures) {
  CallCounter first;
  CallCounter repeat;
  menu().MenuSwiatowOn(first.callback());
  menu().MenuSwiatowOn(repeat.callback());
  EXPECT_TRUE(shows(picture::play));
  game().waitFor(picture::store);
  EXPECT_FALSE(shows(picture::play));
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(repeat.calls, 0);
}

TEST_F(MenuTest, AnotherRequestDropsTheUnfinishedPageWithAllThatItHeld) {
  // A first visit, since some of the map's pictures are kept for the run.
  menu().MenuSwiatowOn();
  game().waitFor(picture::store);
  game().back();
  game().frames(50);

  // Counted after one full visit to the map, so what it keeps is already included and any later
  // difference comes from the dropped page.
  const std::size_t textures = gpu::Texture::liveCount();
  const std::size_t nodes = ui::Node::liveCount();
  CallCounter dropped;
  CallCounter shown;
  menu().MenuSwiatowOn(dropped.callback());
  menu().MainMenuOn(shown.callback());
  EXPECT_TRUE(shows(picture::play));
  game().frames(50);
  EXPECT_TRUE(shows(picture::play));
  EXPECT_EQ(dropped.calls, 0);
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(gpu::Texture::liveCount(), textures);
  EXPECT_EQ(ui::Node::liveCount(), nodes);
}

TEST_F(MenuTest, AStoreOpenedDuringAPageSwitchGoesWithTheMap) {
  game().press(picture::play);
  game().waitFor(picture::store);
  menu().MainMenuOn();
  // No frame passes between the switch away from the map and the store asked for on top of it. A
  // loading overlay left behind would hold back the key that has to raise the exit question.
  menu().GamePoductsPageOn();
  game().frames(100);
  EXPECT_FALSE(shows("loading..."));
  game().back();
  game().waitFor("Do you want to exit?");
}

TEST_F(MenuTest, ALevelLeftFromItsPauseMenuLeavesTheScreenEmptyUntilTheWorldsAndTheirMusicCome) {
  play();
  game().press(picture::pause);
  game().press(picture::exit);
  // Holds the level page past its exit, so that the loop can see its children stay until the
  // worlds appear.
  const base::Ref<levelPage> left = base::share(levelPage::instance());
  int frames = 0;
  for (; !shows(picture::back) && frames < 500; ++frames) {
    ASSERT_TRUE(game().items().empty()) << frames;
    ASSERT_THAT(sounds(), testing::Not(testing::Contains("/music/menu/menu.mp3"))) << frames;
    ASSERT_FALSE(left->children().empty()) << "freed before the worlds came, " << frames;
    game().frames(1);
  }
  EXPECT_GT(frames, 0);
  EXPECT_THAT(sounds(), testing::Contains("/music/menu/menu.mp3"));
  EXPECT_TRUE(left->children().empty());
}

TEST_F(MenuTest, TheGoldBarFollowsTheWalletAndTurnsBackMidSlide) {
  menu().GoldPageOn();
  Gold::instance().AddGold(1234);
  game().frames(25);
  const ui::Rect shown = game().find("1234").value().area;

  menu().GoldPageOff();
  game().frames(10);
  // Ten frames into the slide out the bar turns round, and it must come to rest exactly where it
  // stood.
  menu().GoldPageOn();
  game().frames(30);
  EXPECT_EQ(game().find("1234").value().area, shown);

  menu().GoldPageOff();
  // The slide takes 25 frames: after 24 the bar is still on stage, and one more takes it off.
  game().frames(24);
  EXPECT_TRUE(GoldPage::instance()->isInStage());
  game().frames(1);
  EXPECT_FALSE(GoldPage::instance()->isInStage());
}

TEST_F(MenuTest, TheGoldBarSwitchedOnAgainStaysWhereItIsAndOffAgainStaysAway) {
  menu().GoldPageOn();
  game().frames(30);
  const ui::Rect shown = game().find(picture::goldBar).value().area;
  menu().GoldPageOn();
  // Checked after each frame, since a slide started again would be back in place by the end.
  for (int frame = 0; frame < 30; ++frame) {
    game().frames(1);
    ASSERT_EQ(game().find(picture::goldBar).value().area, shown) << frame;
  }

  menu().GoldPageOff();
  game().frames(30);
  menu().GoldPageOff();
  EXPECT_FALSE(game().runUntil(
      [&] { return shows(picture::goldBar) || GoldPage::instance()->isInStage(); }, 30));
}

} // namespace
} // namespace game

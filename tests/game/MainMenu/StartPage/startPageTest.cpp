#include "drive/Pictures.h"
#include "game/MainMenu/StartPage/CreditsPage.h"
#include "support/ProgressTest.h"

namespace picture = drive::picture;

namespace {

const std::string newsPrompt = "There are hot news from banana land world!";
const std::string exitPrompt = "Do you want to exit?";
const std::string credits = "MainMenu/credits page/credits";

using NewsTest = GameTest;
using CreditsTest = ProgressTest;

TEST_F(NewsTest, TheFirstTouchOffersThemOnEveryStartPageUntilTheyAreSeen) {
  const runtime::Store& store = runtime::openStore("newHammer_ToyHammerNews");
  game().press(picture::play);
  game().waitFor(newsPrompt);
  game().back();
  game().frames(20);
  EXPECT_FALSE(store.has("shown"));

  game::Menu::Instance()->MainMenuOn();
  game().frames(20);
  game().press(picture::play);
  game().press(picture::yes);
  game().waitFor(picture::news);
  EXPECT_TRUE(store.getBool("shown"));

  game().frames(20);
  game().back();
  game().waitFor(exitPrompt);
  EXPECT_TRUE(shows(picture::news));
}

TEST_F(CreditsTest, OpenOnceAndKeepTheBackKeyUntilTheyClose) {
  game().press(picture::info);
  game::CreditsPage::Show();
  game().waitFor(credits);
  game::CreditsPage::Show();
  settle();
  EXPECT_EQ(all(credits).size(), 1U);

  // A loading overlay left up would swallow the key.
  game().back();
  settle();
  EXPECT_FALSE(shows(credits));
  EXPECT_FALSE(shows(exitPrompt));
  game().back();
  game().waitFor(exitPrompt);
}

TEST_F(CreditsTest, ScrollToTheirEndAndWaitUnderAFinger) {
  game().press(picture::info);
  const double top = game().waitFor(credits).area.y;
  game().frames(100);
  game().touch(runtime::TouchPhase::Began, 0, {100, 100});
  game().frames(50);
  EXPECT_NEAR(game().find(credits)->area.y, top - 50, 1);
  game().touch(runtime::TouchPhase::Ended, 0, {100, 100});

  game().frames(4000);
  const double end = game().waitFor("3rd party resources:").area.y;
  settle();
  EXPECT_EQ(game().find("3rd party resources:")->area.y, end);
}

} // namespace

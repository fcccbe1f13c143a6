/*
 * Checks two things that touches on the start page lead to: the news prompt, which catches the
 * first touch, and the credits, which scroll by themselves. The news tests start with the news
 * unseen, while the credits tests need a start where no prompt is in the way, so they use
 * different fixtures. Scrolling is measured by the position of a known picture or text, at about
 * 25 pixels a second or half a pixel in a frame of 20 ms.
 */
#include "drive/Pictures.h"
#include "game/MainMenu/StartPage/CreditsPage.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "support/ProgressTest.h"

namespace picture = drive::picture;

namespace {

const std::string newsPrompt = "There are hot news from banana land world!";
const std::string exitPrompt = "Do you want to exit?";
const std::string credits = "MainMenu/credits page/credits";

using NewsTest = GameTest;
using CreditsTest = ProgressTest;

TEST_F(NewsTest, TheFirstTouchOffersThemOnEveryStartPageUntilTheyAreSeen) {
  // Read both before and after the news are seen, so it has to show what is written in between.
  const runtime::Store& store = runtime::openStore("newHammer_ToyHammerNews");
  game().press(picture::play);
  game().waitFor(newsPrompt);
  game().back();
  game().frames(20);
  EXPECT_FALSE(store.has("shown"));

  // A new start page asks again, since turning the offer down is not recorded.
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

TEST_F(NewsTest, OnlyTheFirstTouchIsCaughtAndThePageAnswersTheNext) {
  game().press(picture::play);
  game().waitFor(newsPrompt);
  game().back();
  game().frames(20);
  game().press(picture::play);
  game().waitFor(picture::level(0));
}

TEST_F(CreditsTest, OpenOnceAndKeepTheBackKeyUntilTheyClose) {
  game().press(picture::info);
  // Asked for again before they appear and once more when they are on screen: neither may add a
  // second page or leave an overlay up.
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
  // The first 100 frames scroll 50 pixels; the 50 frames under the finger would add 25 more if it
  // did not hold the list.
  EXPECT_NEAR(game().find(credits)->area.y, top - 50, 1);
  game().touch(runtime::TouchPhase::Ended, 0, {100, 100});

  game().frames(4000);
  const double end = game().waitFor("3rd party resources:").area.y;
  settle();
  EXPECT_EQ(game().find("3rd party resources:")->area.y, end);
}

TEST_F(CreditsTest, DraggedBackFromTheirEndTheyScrollOnFromWhereTheyWereLeft) {
  const std::string last = "3rd party resources:";
  const auto top = [&] { return game().find(last).value().area.y; };
  game().press(picture::info);
  game().waitFor(credits);
  game().frames(4000);
  const double end = top();
  // The drag moves the list 100 pixels down, one for one, and the two seconds after it take back
  // 50 of them.
  game().drag({100, 200}, {100, 300});
  const double left = top();
  EXPECT_NEAR(left, end + 100, 1);
  game().frames(100);
  EXPECT_NEAR(top(), left - 50, 1);
}

TEST_F(CreditsTest, ReleasedPastTheirTopTheySpringBackBeforeScrollingOn) {
  game().press(picture::info);
  const double top = game().waitFor(credits).area.y;
  const auto y = [&] { return game().find(credits).value().area.y; };
  // Past the top the list follows the finger at half speed, 100 px for 200. The drag ends a frame
  // after the finger is lifted, and the spring back takes half a second, not that frame.
  game().drag({100, 200}, {100, 400});
  EXPECT_GT(y(), top + 80);
  // With the frame that ends the drag, 1 + 11 + 13 = 25 frames make up the half second: the list
  // is still on its way at 12 and home at 25.
  game().frames(11);
  EXPECT_GT(y(), top + 2);
  game().frames(13);
  EXPECT_NEAR(y(), top, 1);
  game().frames(100);
  EXPECT_NEAR(y(), top - 50, 2);
}

TEST_F(CreditsTest, ScrollAboutTwentyFivePixelsASecondAtAnyFrameRate) {
  game().press(picture::info);
  // The same two seconds in 200, 100 and 50 frames. The start is read anew each round, as the list
  // scrolls on from where it is.
  for (const int milliseconds : {10, 20, 40}) {
    const double top = game().waitFor(credits).area.y;
    for (int elapsed = 0; elapsed < 2000; elapsed += milliseconds) {
      game().frameAfter(milliseconds);
    }
    EXPECT_NEAR(game().find(credits).value().area.y, top - 50, 1) << milliseconds;
  }
}

TEST_F(CreditsTest, OnAScreen1200PixelsHighTheirTextsAndFieldsAreTwiceAsLarge) {
  setup.size = {1920, 1200};
  game().press(picture::info);
  game().waitFor(credits);
  // The distances below are in stage units, and this turns them into screen pixels.
  const double scale = game().screen().height / game::Menu::StageHeight();
  const auto top = [this](const std::string& text) { return game().find(text).value().area.y; };
  const auto height = [this](const std::string& text) {
    return game().find(text).value().area.height;
  };
  ASSERT_TRUE(game().runUntil([this] { return shows("monkey 3d models:"); }, 2000));
  EXPECT_NEAR(top("The Quorvex team") - top("Game by:"), 80 * scale, 0.5);
  EXPECT_NEAR(top("monkey 3d models:") - top("The Quorvex team"), (80 + 50) * scale, 0.5);

  // Beside samples of a heading's sizes at 600 and 1200 pixels, and of an entry's at 1200.
  const auto sample = [](const std::string& text, double size, bool entry) {
    const auto field = base::make<game::SmTextField>(400, 200, size);
    if (entry) {
      field->setFontName("Verdana");
      field->setFontSize(size);
    }
    field->setText(text);
    game::Menu::STAGE().addChild(field);
  };
  sample("heading 30", 30, false);
  sample("heading 60", 60, false);
  sample("entry 30", 30, true);
  game().frames(1);
  EXPECT_NEAR(height("Game by:"), height("heading 60"), 0.5);
  // Without this check, a text height that ignored the font size would match the samples too.
  EXPECT_GT(height("Game by:"), 1.5 * height("heading 30"));
  EXPECT_NEAR(height("The Quorvex team"), height("entry 30"), 0.5);
}

} // namespace

/*
 * Walks through the menus, a level and its end screen, and checks at each stop that the named
 * items lie on the screen without overlapping. The walk is one long test, run once for each of
 * four screen sizes, so a step starts from where the one before it left the game.
 */
#include "drive/Pictures.h"
#include "support/ProgressTest.h"
#include "support/Waves.h"

namespace picture = drive::picture;

namespace {

using game::TimeOfDay;

// Square pixels that both cover; a rectangle shared with itself gives its whole area.
double shared(const ui::Rect& a, const ui::Rect& b) {
  const ui::Rect both = a.intersected(b);
  return both.width * both.height;
}

class ScreenSizesTest : public ProgressTest,
                        public testing::WithParamInterface<runtime::ScreenSize> {
protected:
  /// Once the screen is at rest, these lie wholly on it and apart, and no text is cut off.
  void expectInView(const std::vector<std::string>& contents) {
    // The list must not be empty: its first entry is waited for before the screen settles.
    game().waitFor(contents.front());
    settle();
    const ui::Rect screen = game().screen();
    std::vector<ui::Rect> placed;
    for (const std::string& content : contents) {
      const ui::Rect area = game().waitFor(content).area;
      // An item of 100 by 50 that hangs one pixel over the right edge shares 4950 of its 5000
      // square pixels and fails; the tolerance covers rounding only.
      EXPECT_NEAR(shared(area, screen), shared(area, area), 1) << content;
      for (const ui::Rect& other : placed) {
        EXPECT_LT(shared(area, other), 1) << content;
      }
      placed.push_back(area);
    }
    for (const ui::ScreenItem& item : game().items()) {
      EXPECT_FALSE(item.cutOff) << item.content;
    }
  }
};

TEST_P(ScreenSizesTest, EveryMenuFitsTheScreen) {
  setup.size = GetParam();
  expectInView({picture::play, picture::info, picture::startPageLogo});
  game().press(picture::info);
  // At 20 ms a frame this is 80 s, time for the credits to scroll to their end.
  game().frames(4000);
  expectInView({picture::exit, "tools used:", "3rd party resources:"});
  game().back();

  openMap();
  expectInView({picture::level(0), picture::playComics, picture::back, picture::store,
                picture::achievements, picture::goldBar});
  game().press(picture::playComics);
  expectInView({picture::startComic, picture::next});
  // Nothing is pressed between the two checks: this one waits until the comic has come to its exit
  // button by itself.
  expectInView({picture::exit, "MainMenu/comic/storys/1/5"});
  game().press(picture::exit);

  game().press(picture::level(1));
  expectInView({picture::unlockNow,
                "you must colect at least 3 stars from previous level to unlock this one."});
  game().back();
  game().press(picture::level(0));
  expectInView({picture::card(TimeOfDay::MORNING), picture::card(TimeOfDay::NIGHT)});

  game().level(16, TimeOfDay::NIGHT);
  expectInView({picture::start, "Defend : 2", picture::addBanana, ":3"});

  play();
  game().press(picture::pause);
  expectInView({picture::resume, picture::repeat, picture::exit});
  game().back();
  ASSERT_TRUE(clearEveryWave(game()));
  game().waitFor(picture::wonStar, 1000);
  expectInView({"MainMenu/end menu/tlo", "MainMenu/end menu/tlo2", picture::back, picture::repeat,
                picture::next});
}

INSTANTIATE_TEST_SUITE_P(
    Common, ScreenSizesTest,
    testing::Values(runtime::ScreenSize{800, 480}, runtime::ScreenSize{1024, 768},
                    runtime::ScreenSize{1280, 720}, runtime::ScreenSize{1920, 1080}),
    [](const auto& size) {
      // Gives names such as 800x480, which keep to the letters and digits that GoogleTest accepts.
      return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
    });

} // namespace

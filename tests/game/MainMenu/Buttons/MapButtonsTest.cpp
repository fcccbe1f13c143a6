/*
 * Puts two map buttons on a plain sheet and judges them by the items on screen. One test fills a
 * level card before it is loaded and clears it again, the other follows the store's count badge
 * until its button is gone.
 */
#include "drive/Pictures.h"
#include "game/MainMenu/Buttons/BadgeButtons.h"
#include "game/MainMenu/Buttons/LevelMenuBtn.h"
#include "game/MainMenu/Map/LevelMenu.h"
#include "game/QuorvexAndroid.h"
#include "support/Failures.h"
#include "support/WidgetTest.h"

namespace picture = drive::picture;

namespace game {
namespace {

class MapButtonsTest : public WidgetTest {
protected:
  std::ptrdiff_t countShown(const std::string& content) {
    return std::ranges::count(game().items(), content, &ui::ScreenItem::content);
  }
};

TEST_F(MapButtonsTest, ACardShowsWhatWasSetBeforeItLoadedAndForgetsItForTheNextLevel) {
  const auto chooser = base::make<LevelMenu>(game().game());
  const auto card = sheet->addNew<NightBtn>(*chooser);
  card->setStars(2);
  card->DrawHighScores(4321);
  card->setAllBananasSaved(true);
  card->Load();
  game().frames(2);
  EXPECT_EQ(countShown("MainMenu/adds/star"), 2);
  EXPECT_TRUE(shows("4321") && shows("highscore:") && shows("MainMenu/allBananasSaved"));

  card->DrawHighScores(0);
  card->setAllBananasSaved(false);
  // The refused value 4 still takes the two earlier stars away, which the count of 0 below pins
  // down.
  EXPECT_THAT([&] { card->setStars(4); },
              failsWith("Could not set stars in LevelMenuBtn for value = 4"));
  EXPECT_EQ(countShown("MainMenu/adds/star"), 0);
  EXPECT_FALSE(shows("highscore:") || shows("MainMenu/allBananasSaved"));
}

TEST_F(MapButtonsTest, TheStoreBadgeGoesOnceTheNewHammerIsSeenAndMayOutliveItsButton) {
  auto store = sheet->addNew<StoreBtn>();
  store->Load();
  game().waitFor("MainMenu/adds/countInfo");
  EXPECT_TRUE(shows("1"));

  game().press(picture::store);
  game().press(picture::hammersTab);
  game().back();
  game().frames(10);
  EXPECT_FALSE(shows("MainMenu/adds/countInfo") || shows(picture::hammersTab));

  store->dispose();
  StoreBtn::updateCountInfo();
  // This drops the test's own reference, so the static update runs once on a disposed button and
  // once more after the test has let go of it.
  store.reset();
  StoreBtn::updateCountInfo();
}

} // namespace
} // namespace game

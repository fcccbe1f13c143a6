/*
 * Plays the game through its screen from an empty save to the end comic. For each level of the
 * main road the test unlocks it, then for each time of day buys a strike level if the gold allows
 * and plays until it wins. Gold, prices and outcomes are read straight from the game's objects,
 * while the moves are taps and presses. The helpers hand over on the map: shop and playUntilWon
 * both start there and come back to it.
 */
#include "drive/Menus.h"
#include "drive/Pictures.h"
#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/QuorvexAndroid.h"
#include "game/Ustawienia/Gold.h"
#include "support/GameTest.h"

#include <algorithm>
#include <iostream>

namespace picture = drive::picture;

namespace game {
namespace {

constexpr int longestPlay = 30000;
constexpr int mostTries = 8;
constexpr std::size_t mostReplays = 40;
/// The way to the last level, without the side levels.
constexpr std::array mainRoad{0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16};

unsigned gold() {
  return Gold::instance().UserGold();
}

/// A player who touches nothing but the screen.
struct Campaign : GameTest {
  void watchComic() {
    game().press(picture::next);
    game().press(picture::exit);
  }

  /// Waits for the map, and says no to the rating prompt if that comes.
  void arriveOnMap() {
    game().waitFor(picture::store);
    // The prompt is looked for only once, so it has to be up within these frames.
    game().frames(40);
    if (shows("It would be awesome if you rate quorvex!")) {
      game().tap(game().screen().centre());
      game().waitFor("Would you like to rate it now?");
      game().press(picture::exit);
      game().frames(20);
    }
  }

  /// Where the stars have not opened a level, earns its price on an easy one and pays.
  void unlock(int nr) {
    constexpr int easyLevel = 2;
    // Has to refer to the live level, since the loop waits for a win or a purchase to change what
    // Odblokowany returns.
    const MemPoziom& level = game().game().getPoziom(0, nr);
    for (std::size_t replays = 0; !level.Odblokowany(); ++replays) {
      // The pass that pays counts as a replay too.
      ASSERT_LT(replays, mostReplays) << "level " << nr + 1;
      if (gold() < level.UnlockPrice()) {
        // Picks a level before the locked one: nr 1 gives 0, nr 2 gives 1, and from nr 3 on it
        // stays at 2.
        playUntilWon(std::clamp(nr - 1, 0, easyLevel), TimeOfDay::EVENING);
      } else {
        tapLevel(game(), nr);
        game().press(picture::unlockNow);
        game().press(picture::yes);
      }
    }
  }

  void buyExtraBananas() {
    game().waitFor(picture::start);
    while (Poziom::ileExtraBananow > 0 && gold() >= Poziom::extraBananPrice) {
      game().press(picture::addBanana);
      game().press(picture::yes);
      game().frames(20);
    }
  }

  /// Buys the standard strike's next level, whose price stands on the first card.
  void shop() {
    const MlotekAtackBase& strike = *Inventory::instance()->standartAtack;
    if (strike.Level() < MlotekAtackBase::maxLevel && gold() >= strike.NextLevelCena()) {
      // Kept from before the purchase, because `strike` refers to the object whose level is about
      // to change.
      const unsigned level = strike.Level();
      game().press(picture::store);
      game().press(picture::strikesTab);
      game().frames(40);
      const auto items = game().items();
      // Compares the price with the whole text of an item and takes the first match.
      const auto price = std::ranges::find(items, std::to_string(strike.NextLevelCena()),
                                           &ui::ScreenItem::content);
      ASSERT_NE(price, items.end());
      game().tap(price->area.centre());
      EXPECT_EQ(strike.Level(), level + 1);
      game().back();
      game().frames(40);
    }
  }

  void playUntilWon(int nr, TimeOfDay pora) {
    tapLevel(game(), nr);
    game().press(picture::card(pora));
    for (int tries = 1;; ++tries) {
      game().autoplay(longestPlay);
      ++plays;
      if (Poziom::outcome().value().won) {
        break;
      }
      // Reached only after a loss, so the eighth lost try ends the test.
      ASSERT_LT(tries, mostTries) << "level " << nr + 1 << " at " << indexOf(pora);
      game().press(picture::repeat);
      // Extra bananas are bought only between tries, not before the first.
      buyExtraBananas();
    }
    game().press(picture::back);
    arriveOnMap();
  }

  int plays = 0;
};

TEST_F(Campaign, LeadsFromAnEmptySaveToTheEndComic) {
  game().press(picture::play);
  game().press(picture::yes);
  game().waitFor(picture::news);
  game().press(picture::exit);
  game().press(picture::play);
  watchComic();
  arriveOnMap();

  for (const int nr : mainRoad) {
    // An ASSERT inside a helper returns from that helper alone; this wrapper makes its failure end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(unlock(nr));
    for (const TimeOfDay pora : timesOfDay) {
      shop();
      ASSERT_NO_FATAL_FAILURE(playUntilWon(nr, pora));
    }
  }

  game().waitFor(picture::endComic);
  watchComic();
  EXPECT_TRUE(runtime::openStore("Swiat1MapSharedData").getBool("_endComicShown"));
  // Holds only if the gold won on the way paid for every strike level, at most one for each call
  // of shop.
  EXPECT_EQ(Inventory::instance()->standartAtack->Level(), MlotekAtackBase::maxLevel);

  unsigned stars = 0;
  for (const auto& level : Main::Poziomy().front()) {
    stars += level->ColectedStars();
  }
  std::cout << plays << " plays, " << stars << " stars, " << gold() << " gold left\n";
}

} // namespace
} // namespace game

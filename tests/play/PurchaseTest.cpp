/*
 * Buys everything in the store over several runs of the game and checks after each restart that
 * gold, prices and equipment were kept. The test process writes the starting save and closes it,
 * then each visit starts a driver process on that folder. The expected gold is carried along in
 * the test, so a purchase that is lost or charged wrongly shows up at the next check.
 */
#include "drive/Pictures.h"
#include "drive/Saves.h"
#include "runtime/Store.h"
#include "support/DriveProcess.h"
#include "support/TempFolder.h"
#include "ui/Geometry.h"

#include <gmock/gmock.h>

namespace picture = drive::picture;

namespace {

using testing::SizeIs;

/// Each visit to the store is a new run of the game, and the one before it ended in the store.
class Purchases : public testing::Test {
protected:
  void startWith(unsigned gold) const {
    runtime::openSaves(saves.path);
    drive::saves::returningPlayer();
    drive::saves::gold(gold);
    // Closed here so that the driver process finds the finished save and has the folder to itself.
    runtime::closeSaves();
  }

  static void openStore(DriveProcess& game) {
    game("boot");
    game("press " + picture::play);
    game("press " + picture::store);
    game("wait " + picture::strikeCard);
    game("frames 30");
  }

  /// The middles of the pictures of that name, or of exactly that text, in drawing order.
  static std::vector<ui::Point> placesOf(DriveProcess& game, const std::string& content) {
    std::vector<ui::Point> places;
    for (const nlohmann::json& item : game.all(content)) {
      places.push_back(ui::Rect{item["x"], item["y"], item["w"], item["h"]}.centre());
    }
    return places;
  }

  static void tap(DriveProcess& game, ui::Point place) {
    game("tap " + std::to_string(place.x) + " " + std::to_string(place.y));
  }

  const TempFolder saves;
};

TEST_F(Purchases, EveryStrikeAndLevelSurvivesARestart) {
  // What the five cards ask for next; the standard strike's has nothing left after three.
  const std::vector<std::vector<unsigned>> visits{{100, 500, 1000, 1500, 2500},
                                                  {300, 400, 1000, 1300, 2600},
                                                  {700, 700, 1600, 1900, 3600},
                                                  {1200, 2200, 2600, 4800},
                                                  {}};
  // Enough for every price with 7 left over: the visits cost 5600, 5600, 8500 and 10800, which
  // takes 30507 to 24907, 19307, 10807 and 7. The last visit buys nothing and only checks that no
  // button is left.
  unsigned gold = 30507;
  startWith(gold);
  for (const auto& prices : visits) {
    SCOPED_TRACE(gold);
    DriveProcess game(saves.path);
    openStore(game);
    ASSERT_EQ(game("state")["gold"], gold);
    // The places are looked up once, before the first purchase, so the buttons must stay where
    // they are while cards change their prices.
    const auto buttons = placesOf(game, picture::buy);
    ASSERT_EQ(buttons.size(), prices.size());
    for (std::size_t card = 0; card < prices.size(); ++card) {
      tap(game, buttons[card]);
      gold -= prices[card];
      ASSERT_EQ(game("state")["gold"], gold);
    }
    EXPECT_EQ(game.finish(), 0);
  }
}

TEST_F(Purchases, EveryHammerAndItsEquippingSurviveARestart) {
  const std::vector<unsigned> prices{500, 1000, 2000, 3000, 4000, 5000};
  // The six hammers cost 15500 together, which leaves 7.
  unsigned gold = 15507;
  startWith(gold);
  // Runs once more than there are prices, so that the last hammer's purchase is checked after a
  // restart too.
  for (std::size_t bought = 0; bought <= prices.size(); ++bought) {
    SCOPED_TRACE(bought);
    DriveProcess game(saves.path);
    openStore(game);
    ASSERT_EQ(game("state")["gold"], gold);
    game("press " + picture::hammersTab);
    const auto nextCard = [&game] {
      game("drag 1000 300 500 300");
      game("frames 30");
    };
    const auto onFocusedCard = [&game](const std::string& content) {
      auto places = placesOf(game, content);
      // Neighbouring cards are partly in view, so only places between x 440 and 840 count as the
      // card in focus.
      std::erase_if(places, [](ui::Point place) { return std::abs(place.x - 640) > 200; });
      return places;
    };

    // Moving on is part of the loop's step, so the card after the counted ones is in focus at the
    // end. After two purchases, cards 0 and 1 can be equipped and card 2 is the one in use.
    for (std::size_t card = 0; card < bought; ++card, nextCard()) {
      EXPECT_THAT(onFocusedCard(picture::equip), SizeIs(1)) << card;
    }
    EXPECT_THAT(onFocusedCard(picture::equipped), SizeIs(1));
    if (bought < prices.size()) {
      nextCard();
      tap(game, onFocusedCard(picture::buy).at(0));
      // The card that was just bought now offers to be equipped, so the places have to be looked
      // up anew.
      tap(game, onFocusedCard(picture::equip).at(0));
      gold -= prices[bought];
    }
    EXPECT_EQ(game.finish(), 0);
  }
}

} // namespace

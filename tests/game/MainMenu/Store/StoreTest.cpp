/*
 * Buys, equips, swipes and closes in the store and checks the wallet, inventory, pictures, sounds
 * and volume. The fixture opens the store from the map and waits for it to rest, so that positions
 * read afterwards can be tapped. Several cards carry the same label, so a vertical line through a
 * card picks out its own. A saved wallet or a screen size has to be set before the store is
 * opened. The inventory outlives the store page, which lets tests go on to a level and try what
 * was bought.
 */
#include "drive/Pictures.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "game/MainMenu/Store/GameProductsPage.h"
#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"
#include "game/MlotekPackage/Hammers/HammerBase.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Music/GameMusic.h"
#include "support/ProgressTest.h"

namespace picture = drive::picture;

namespace game {
namespace {

using runtime::TouchPhase;
using testing::Contains;

constexpr const char* infoButton = "MainMenu/upgrades/info";

class Store : public ProgressTest {
protected:
  void open() {
    openMap();
    game().press(picture::store);
    game().waitFor(picture::strikeCard);
    settle();
  }

  void openHammers() {
    open();
    game().press(picture::hammersTab);
  }

  /// The one that lies on the vertical line at `x`, if any.
  std::optional<ui::Point> at(double x, const std::string& content) {
    // A line that only touches an edge does not count, and the first match wins. Callers that use
    // value() throw when there is none.
    for (const ui::ScreenItem& item : all(content)) {
      if (item.area.x < x && x < item.area.right()) {
        return item.area.centre();
      }
    }
    return std::nullopt;
  }

  /// The wallet is empty before and after.
  void buyForExactly(unsigned price, double x) {
    SCOPED_TRACE(price);
    const ui::Point button = at(x, std::to_string(price)).value();
    // For a price of 300, the tap at 299 must leave all 299 and the tap at 300 must leave nothing.
    Gold::instance().AddGold(price - 1);
    game().tap(button);
    ASSERT_EQ(gold(), price - 1);
    Gold::instance().AddGold(1);
    game().tap(button);
    ASSERT_EQ(gold(), 0U);
  }

  /// To the left, over that many frames.
  void swipe(double distance, int frames) {
    // Negative distances go right. The two starts keep the finger on the screen: 900 - 855 = 45,
    // and 640 + 500 = 1140.
    const double start = distance > 0 ? 900 : 640;
    game().drag({start, 300}, {start - distance, 300}, frames);
    settle();
  }

  unsigned focusedHammer() {
    for (unsigned nr = 1; nr <= 7; ++nr) {
      const auto card = game().find("MainMenu/upgrades/hammers/" + std::to_string(nr));
      // The focused card rests with its centre at 640; with no card there the result is 0.
      if (card && std::abs(card->area.centre().x - 640) < 0.01) {
        return nr;
      }
    }
    return 0;
  }
};

TEST_F(Store, SellsEveryStrikeAndLevelAtItsPrice) {
  open();
  const Inventory& inventory = *Inventory::instance();
  // In the order of the cards, since the index pairs them. The first strike is owned from the
  // start and has three upgrades; for the others the first price is the unlock, so all end at
  // level 4.
  const std::vector<std::pair<base::Ref<MlotekAtackBase>, std::vector<unsigned>>> offers{
      {inventory.standartAtack, {100, 300, 700}},
      {inventory.forwardAtack, {500, 400, 700, 1200}},
      {inventory.comboAtack, {1000, 1000, 1600, 2200}},
      {inventory.centralAtack, {1500, 1300, 1900, 2600}},
      {inventory.whirlAtack, {2500, 2600, 3600, 4800}}};
  const auto cards = all(picture::strikeCard);
  ASSERT_EQ(cards.size(), offers.size());
  for (std::size_t index = 0; index < offers.size(); ++index) {
    const auto& [strike, prices] = offers[index];
    const double x = cards[index].area.centre().x;
    for (const unsigned price : prices) {
      EXPECT_EQ(at(x, "Unlock").has_value(), !strike->isAtackEnabled());
      buyForExactly(price, x);
    }
    EXPECT_EQ(strike->Level(), 4U);
    EXPECT_FALSE(at(x, picture::buy));
    EXPECT_THAT(sounds(), Contains("/music/inne/extra/4.mp3").Times(1));
    EXPECT_THAT(sounds(), testing::Not(Contains("/music/inne/extra/5.mp3")));
  }
  settle();
  // Five cards with four pips each, all fully lit.
  EXPECT_THAT(all("MainMenu/upgrades/level"),
              testing::AllOf(testing::SizeIs(20),
                             testing::Each(testing::Field(&ui::ScreenItem::alpha, 1))));
  EXPECT_TRUE(achievement(20).isComplete());

  game().back();
  settle();
  play();
  for (const auto& [strike, prices] : offers) {
    // The strike before must be over, or its hits would pass for those of this one.
    ASSERT_TRUE(game().runUntil(
        [] { return !Inventory::isSomeBtnTriggered() && HitFactory::liveCount() == 0; }));
    game().tap(strike->stageBounds().centre());
    EXPECT_TRUE(game().runUntil([] { return HitFactory::liveCount() > 0; }, 100)) << prices.front();
  }
}

TEST_F(Store, SellsEveryHammerAtItsPriceAndEquipsOnlyOnRequest) {
  openHammers();
  unsigned equipped = 1;
  int owned = 1;
  // In carousel order, where 7 stands right after 1.
  for (const auto& [nr, price] :
       {std::pair{7U, 500U}, {2, 1000}, {3, 2000}, {4, 3000}, {5, 4000}, {6, 5000}}) {
    swipe(500, 10);
    ASSERT_EQ(focusedHammer(), nr);
    buyForExactly(price, 640);
    EXPECT_TRUE(Inventory::hammer(nr)->Active());
    EXPECT_EQ(Inventory::instance()->activeHammer->hammerNumber, equipped);
    // One hammer is owned at the start, so the fifth purchase makes six and completes the
    // achievement while one of the seven is still unbought.
    EXPECT_EQ(achievement(21).isComplete(), ++owned >= 6);

    game().tap(at(640, picture::equip).value());
    equipped = nr;
    EXPECT_EQ(Inventory::instance()->activeHammer->hammerNumber, equipped);
    EXPECT_FALSE(at(640, picture::equip));
    EXPECT_EQ(all(picture::equipped).size(), 1U);
    EXPECT_TRUE(game().runUntil(
        [&] { return Mlotek::instance()->activeHammer->hammerNumber == equipped; }));
  }

  game().back();
  settle();
  play();
  EXPECT_EQ(Mlotek::instance()->activeHammer, Inventory::hammer(6));
}

TEST_F(Store, TheCarouselTurnsByTheLengthAndSpeedOfASwipe) {
  struct Case {
    double distance;
    int frames;
    unsigned hammer;
  };
  openHammers();
  // The order is 1, 7, 2, 3, 4, 5, 6, and each swipe starts where the last one ended. In 30 frames
  // a card takes about 427 pixels: 426 turns none, 428 one and 855 two. Sixty pixels in 15 frames
  // also turn one, but not in 25 or 5 frames, nor do 40 pixels. The ends stop the turn: -500 stays
  // at 1, and the last 855 goes only from 5 to 6.
  for (const Case step : {Case{-500, 30, 1},
                          {426, 30, 1},
                          {428, 30, 7},
                          {855, 30, 3},
                          {60, 15, 4},
                          {60, 25, 4},
                          {60, 5, 4},
                          {40, 15, 4},
                          {-60, 15, 3},
                          {855, 30, 5},
                          {855, 30, 6}}) {
    swipe(step.distance, step.frames);
    EXPECT_EQ(focusedHammer(), step.hammer) << step.distance << " in " << step.frames;
  }
  game().press(picture::strikesTab);
  game().press(picture::hammersTab);
  EXPECT_EQ(focusedHammer(), 6U);
}

TEST_F(Store, ASwipeThatBeginsOnABuyButtonScrollsAndDoesNotBuy) {
  setup.size = {1024, 768};
  drive::saves::gold(5000);
  open();
  const ui::Point from = game().waitFor("500").area.centre();
  // 120 pixels are a scroll, and the button moves with the finger; 6 pixels each way, further
  // down, still count as a tap and buy for 500.
  game().drag(from, from - ui::Point{120, 0});
  const ui::Point moved = game().waitFor("500").area.centre();
  EXPECT_NEAR(moved.x, from.x - 120, 1e-6);
  EXPECT_EQ(gold(), 5000U);

  game().drag(moved, moved + ui::Point{6, 6});
  EXPECT_EQ(gold(), 4500U);
}

TEST_F(Store, AnnouncesTheToyHammerUntilItsTabIsOpenedAndLowersTheVolume) {
  open();
  EXPECT_EQ(GameProductsPage::NewHammersCount(), 1U);
  EXPECT_EQ(GameMusic::GlobalVolume(), 0.5);
  game().press(picture::hammersTab);
  EXPECT_FALSE(shows(picture::strikeCard));
  // Opening the tab is enough to end the announcement, and the saved flag records it.
  EXPECT_EQ(GameProductsPage::NewHammersCount(), 0U);
  EXPECT_TRUE(runtime::openStore("gameProductsNewItemsCounter").getBool("hammer7Shown"));
  game().back();
  settle();
  EXPECT_FALSE(shows(picture::hammersTab));
  EXPECT_EQ(GameMusic::GlobalVolume(), 1);
}

TEST_F(Store, InfoOpensOneWindowAndNoneAfterTheStoreHasClosed) {
  open();
  const std::string text = Inventory::instance()->standartAtack->UpgradeInfo();
  const ui::Point info = all(infoButton).front().area.centre();
  // No frame passes between the phases, so two taps in a row arrive before the game has had a
  // frame to open a window.
  const auto tapWithinAFrame = [&] {
    game().touch(TouchPhase::Began, 0, info);
    game().touch(TouchPhase::Ended, 0, info);
  };
  tapWithinAFrame();
  tapWithinAFrame();
  settle();
  EXPECT_EQ(all(text).size(), 1U);
  game().back();
  settle();
  EXPECT_FALSE(shows(text));

  // The store is closed right after this tap, and the window it asked for must not turn up over
  // the map.
  tapWithinAFrame();
  game().back();
  settle();
  EXPECT_FALSE(shows(text));
  EXPECT_FALSE(shows(picture::strikeCard));
}

TEST_F(Store, AStrikesInfoStandsAboveTheLoadingOverlayAndOutlastsAClearedWindowLayer) {
  open();
  const MlotekAtackBase& strike = *Inventory::instance()->standartAtack;
  const std::string text = strike.UpgradeInfo();
  game().tap(all(infoButton).front().area.centre());
  game().waitFor(text);
  settle();
  // The overlay covers ordinary windows, but this one must stay in front of it, and clearing the
  // window layer below must leave it up too.
  Menu::Instance()->loadingInfo->show();
  game().frames(30);
  EXPECT_THAT(game().itemsInFront(),
              Contains(testing::Field(&ui::ScreenItem::content, strike.ComicImagePath())));
  Menu::Instance()->loadingInfo->hide();
  Menu::Instance()->ClearPopUpContent();
  settle();
  EXPECT_TRUE(shows(text));
  game().back();
  settle();
  EXPECT_FALSE(shows(text));
  EXPECT_TRUE(shows(picture::strikeCard));
}

TEST_F(Store, OpensPromptlyUnderAnAchievementsBanner) {
  openMap();
  // The event raises the banner, and the store must not wait for it to leave: it has 15 frames, or
  // 0.3 s.
  hub().RegisterEvent(AchievementsControllerBase::DoubleSmashEvent, 1);
  settle();
  game().press(picture::store);
  EXPECT_TRUE(game().runUntil([&] { return shows(picture::strikeCard); }, 15));
  EXPECT_TRUE(shows("Double Smasher"));
}

TEST_F(Store, CanBeReopenedWhileItIsClosingAndLeavesNothingBehind) {
  open();
  const std::size_t pictures = game().items().size();
  const std::size_t nodes = ui::Node::liveCount();
  // With no frame between the two calls, the closing must not take the reopened store with it,
  // leave a second copy or bring back the full volume.
  Menu::Instance()->GamePoductsPageOff();
  Menu::Instance()->GamePoductsPageOn();
  settle();
  EXPECT_EQ(game().items().size(), pictures);
  EXPECT_EQ(ui::Node::liveCount(), nodes);
  EXPECT_EQ(GameMusic::GlobalVolume(), 0.5);
  game().back();
  settle();
  EXPECT_FALSE(shows(picture::strikeCard));
  EXPECT_TRUE(shows(picture::store));
}

TEST_F(Store, ALockedCardIsFadedWithoutPipsAndItsUnlockLightsTheFirstQuietly) {
  constexpr const char* pip = "MainMenu/upgrades/level";
  drive::saves::gold(500);
  open();
  const auto cards = all(picture::strikeCard);
  ASSERT_EQ(cards.size(), 5U);
  // A pip belongs to the card that contains its centre. Only the card's area is used, so a card
  // read before a purchase will do.
  const auto pipsOn = [&](const ui::ScreenItem& card) {
    std::vector<ui::ScreenItem> found = all(pip);
    std::erase_if(
        found, [&](const ui::ScreenItem& item) { return !card.area.contains(item.area.centre()); });
    return found;
  };
  EXPECT_DOUBLE_EQ(cards[0].alpha, 1);
  EXPECT_EQ(pipsOn(cards[0]).size(), 4U);
  for (std::size_t locked = 1; locked < cards.size(); ++locked) {
    EXPECT_NEAR(cards[locked].alpha, 0.3, 1e-9) << locked;
    EXPECT_EQ(pipsOn(cards[locked]).size(), 0U) << locked;
  }
  EXPECT_EQ(all("Unlock").size(), 4U);

  // The wallet holds just the unlock price, so the card opens at its first level and then offers
  // the next one for 400.
  game().tap(at(cards[1].area.centre().x, "500").value());
  ASSERT_EQ(gold(), 0U);
  game().frames(5);
  // Each pip of the card is as large as the others: none of them pops.
  const auto unlocked = pipsOn(cards[1]);
  ASSERT_EQ(unlocked.size(), 4U);
  for (const ui::ScreenItem& item : unlocked) {
    EXPECT_NEAR(item.area.width, unlocked.front().area.width, 1e-6);
  }
  EXPECT_THAT(sounds(), testing::Not(Contains(testing::StartsWith("/music/inne/extra/"))));
  settle();
  EXPECT_DOUBLE_EQ(all(picture::strikeCard).at(1).alpha, 1);
  std::vector<double> alphas;
  // One pip is lit for the first level and three stay dim.
  for (const ui::ScreenItem& item : pipsOn(cards[1])) {
    alphas.push_back(item.alpha);
  }
  const auto dim = testing::DoubleNear(0.15, 1e-9);
  EXPECT_THAT(alphas, testing::UnorderedElementsAre(testing::DoubleNear(1, 1e-9), dim, dim, dim));
  EXPECT_TRUE(at(cards[1].area.centre().x, "400"));
}

TEST_F(Store, AfterATabRoundTripTheFocusedHammerCanStillBeBought) {
  drive::saves::gold(500);
  openHammers();
  swipe(500, 10);
  ASSERT_EQ(focusedHammer(), 7U);
  // The second card is focused, and only the focused card takes touches.
  game().press(picture::strikesTab);
  game().press(picture::hammersTab);
  game().tap(at(640, "500").value());
  EXPECT_EQ(gold(), 0U);
  EXPECT_TRUE(Inventory::hammer(7)->Active());
}

TEST_F(Store, ABackKeyWhileItClosesLeavesTheMapOnScreen) {
  open();
  game().back();
  // One frame is a fifth of the closing, so the second key arrives in the middle of it and must
  // not leave the map.
  game().frames(1);
  // The closing tween lasts 0.1 s.
  game().back();
  settle();
  EXPECT_FALSE(shows(picture::strikeCard));
  EXPECT_TRUE(shows(picture::store));
}

} // namespace
} // namespace game

/*
 * Uses the map of levels as a player would: unlocking levels by stars or gold, choosing a time of
 * day, dragging the map, and meeting the comics and the rating prompt that come up by themselves.
 * The tests first prepare saved stars, gold or flags, then open the map and compare what is on
 * screen, and some read the stores back to see what was kept. A level button's opacity tells its
 * state: 1 when it is unlocked, 0.7 when it is within reach and 0.3 when it is still faint.
 */
#include "drive/Menus.h"
#include "drive/Pictures.h"
#include "game/Advertisment/ILinker.h"
#include "game/Constants/ScoreBounds.h"
#include "game/PoziomyPackage/MemPoziom.h"
#include "runtime/Links.h"
#include "support/ProgressTest.h"

namespace picture = drive::picture;

namespace {

using game::TimeOfDay;

const std::string ratingMessage = "It would be awesome if you rate quorvex!";
const std::string ratingQuestion = "Would you like to rate it now?";

/// An edition of the game for a device without an application store.
struct StorelessEdition : game::Main {
  using Main::setMainLinker;
};

class MapTest : public ProgressTest {
protected:
  // Sets a flag back to false, so that the comic or prompt it holds back can come again.
  static void forget(const std::string& store, const std::string& flag) {
    runtime::openStore(store).set(flag, false);
  }
  double alphaOf(int nr) { return game().waitFor(picture::level(nr)).alpha; }
  double xOf(int nr) { return game().waitFor(picture::level(nr)).area.x; }
  // Watches for 150 frames, or 3 seconds. Tests that expect false rely on this being longer than
  // the content would need to arrive.
  bool comes(const std::string& content) {
    return game().runUntil([&] { return shows(content); }, 150);
  }
  void back() {
    game().back();
    settle();
  }
  // Answers yes whether or not there is enough gold. The purchase may be refused, so callers check
  // the gold and the button afterwards.
  void buy(int nr) {
    tapLevel(game(), nr);
    game().press(picture::unlockNow);
    game().press(picture::yes);
    settle();
  }
};

TEST_F(MapTest, StarsUnlockTheNextLevelAndBringTheOneAfterItWithinReach) {
  game();
  reachStars(2);
  openMap();
  // 9 is three stars for each of the three times of day. The 2 stars here are one short of the 3
  // that the next level asks for.
  EXPECT_TRUE(shows(": 2/9"));
  EXPECT_NEAR(alphaOf(1), 0.7, 1e-6);
  EXPECT_NEAR(alphaOf(2), 0.3, 1e-6);
  game().tap(game().find(picture::level(2))->area.centre());
  // A faint level does not react to a tap, while a press on the one within reach brings up the
  // message below.
  EXPECT_FALSE(comes(picture::unlockNow));
  game().press(picture::level(1));
  game().waitFor("you must colect at least 3 stars from previous level to unlock this one.");
  // The first key press closes the message and the second leaves the map, so that openMap() can
  // start over with more stars.
  back();
  back();

  reachStars(3);
  openMap();
  EXPECT_NEAR(alphaOf(2), 0.7, 1e-6);
  game().press(picture::level(1));
  game().press(picture::card(TimeOfDay::EVENING));
  game().waitFor(picture::start);
}

TEST_F(MapTest, GoldUnlocksALevelWhenThereIsEnough) {
  drive::saves::gold(400);
  openMap();
  buy(1);
  EXPECT_EQ(gold(), 50U);
  EXPECT_TRUE(runtime::openStore("Level.0.1").getBool("kupiony"));
  EXPECT_EQ(alphaOf(1), 1);
  // An unlocked level shows its star count, so two such texts mean that the first level has been
  // joined by the bought one.
  EXPECT_EQ(all(": 0/9").size(), 2U);

  // The first purchase took 350 of the 400. The 50 left do not pay for another level, so this one
  // stays within reach and the gold is not touched.
  buy(2);
  EXPECT_EQ(gold(), 50U);
  EXPECT_NEAR(alphaOf(2), 0.7, 1e-6);
}

TEST_F(MapTest, TheAllBananasBadgeIsNotAddedAgainWhenAnUnlockAnswerRefreshesTheButtons) {
  // The first level won at every time of day with every banana.
  for (const std::string pora : {"0", "1", "2"}) {
    runtime::Store& store = runtime::openStore("0.0." + pora);
    store.set("_score", 1);
    store.set("_allBananasSaved", true);
    store.flush();
  }
  openMap();
  EXPECT_EQ(all("MainMenu/allBananasSaved").size(), 1U);
  // Serves only to have an answer refresh the buttons. The level itself stays locked, as its 0.7
  // shows, and a badge added again would raise the count to 2.
  buy(2);
  EXPECT_NEAR(alphaOf(2), 0.7, 1e-6);
  EXPECT_EQ(all("MainMenu/allBananasSaved").size(), 1U);
}

TEST_F(MapTest, TheChooserOffersTheLevelsOwnTimesAndTakesTheFirstBack) {
  drive::saves::allLevelsOpen();
  openMap();
  game().press(picture::level(0));
  settle();
  EXPECT_TRUE(shows(picture::card(TimeOfDay::MORNING)));
  EXPECT_FALSE(shows(picture::store));
  back();
  EXPECT_TRUE(shows(picture::store));

  game().press(picture::level(6));
  settle();
  EXPECT_FALSE(shows(picture::card(TimeOfDay::MORNING)));
  // 640 is the middle of the 1280 wide screen. This level has no morning card, and its night card
  // stands in the centre.
  EXPECT_NEAR(game().waitFor(picture::card(TimeOfDay::NIGHT)).area.centre().x, 640, 1);
  // The first key press takes the chooser back to the map, where there is no play button yet; the
  // second leads to the start page.
  back();
  EXPECT_FALSE(shows(picture::play));
  back();
  EXPECT_TRUE(shows(picture::play));
}

TEST_F(MapTest, EachCardShowsTheStarsBestScoreAndBadgeOfItsOwnTimeOfDayAndLevel) {
  drive::saves::allLevelsOpen();
  game();
  game::MemPoziom& first = game::Main::Poziomy().front().Get(0);
  const auto bounds = game::ScoreBounds::ScoreBoundsForLevel(0, 0).byTimeOfDay;
  // The second index is one less than the stars the score is worth: index 1 gives the morning two
  // stars and index 2 gives the night three.
  const double dayScore = bounds.at(0).at(1);
  const double nightScore = bounds.at(2).at(2);
  first.setScore(dayScore, TimeOfDay::MORNING);
  first.setScore(nightScore, TimeOfDay::NIGHT);
  first.getMemLevel(TimeOfDay::NIGHT).AllBananasWereSaved();
  openMap();
  game().press(picture::level(0));
  settle();

  // What is drawn over a card and within it: its stars, its texts and whether it has the
  // all-bananas badge.
  using Shown = std::tuple<long, std::vector<std::string>, bool>;
  const auto onCard = [&](TimeOfDay pora) {
    game().waitFor(picture::card(pora));
    const auto items = game().items();
    const auto card = std::ranges::find(items, picture::card(pora), &ui::ScreenItem::content);
    Shown shown;
    auto& [stars, texts, badge] = shown;
    // Items are listed from back to front, so starting at the card leaves out whatever lies
    // beneath it. What belongs to other cards may follow as well and is sorted out by its centre.
    for (auto item = card; item != items.end(); ++item) {
      if (!card->area.contains(item->area.centre())) {
        continue;
      }
      stars += item->content == "MainMenu/adds/star";
      badge = badge || item->content == "MainMenu/allBananasSaved";
      if (item->kind == ui::ScreenItem::Kind::Text) {
        texts.push_back(item->content);
      }
    }
    return shown;
  };
  // The cast drops the fraction, as the score is shown as a whole number.
  const auto score = [](double value) { return std::to_string(static_cast<unsigned>(value)); };
  EXPECT_EQ(onCard(TimeOfDay::MORNING), Shown(2, {score(dayScore), "highscore:"}, false));
  EXPECT_EQ(onCard(TimeOfDay::EVENING), Shown(0, {}, false));
  EXPECT_EQ(onCard(TimeOfDay::NIGHT), Shown(3, {score(nightScore), "highscore:"}, true));

  back();
  // The same time of day on another level has to be empty, so results are not shared between
  // levels.
  game().press(picture::level(1));
  settle();
  EXPECT_EQ(onCard(TimeOfDay::NIGHT), Shown(0, {}, false));
}

TEST_F(MapTest, TheChoosersButtonsStandSideBySideInTheirOrderAndTakeAThirdOfATallScreen) {
  // Has to be set before openMap(), the first call here that needs the running game.
  setup.size = {1920, 1200};
  openMap();
  game().press(picture::level(0));
  settle();
  double right = 0;
  for (const TimeOfDay pora : {TimeOfDay::MORNING, TimeOfDay::EVENING, TimeOfDay::NIGHT}) {
    const ui::Rect card = game().waitFor(picture::card(pora)).area;
    // 0.35 of the height of 1200 is 420 pixels, with half a pixel allowed for rounding.
    EXPECT_GE(card.height, 0.35 * 1200 - 0.5) << picture::card(pora);
    // `right` is still 0 at the first card, which has no neighbour to its left. Each later card
    // must begin where the one before it ends.
    if (right > 0) {
      EXPECT_NEAR(card.x, right, 1) << picture::card(pora);
    }
    right = card.right();
  }
}

TEST_F(MapTest, APressedCardIsDrawnOverBothOfItsNeighboursWhileItIsEnlarged) {
  openMap();
  game().press(picture::level(0));
  settle();
  const std::string middle = picture::card(TimeOfDay::EVENING);
  const ui::Rect resting = game().find(middle).value().area;
  // Touches the card without letting go, so that it can be measured while enlarged. The release
  // further down completes the press and opens the start menu.
  game().touch(runtime::TouchPhase::Began, 0, resting.centre());
  game().frames(10);
  EXPECT_GT(game().find(middle).value().area.width, resting.width);
  std::vector<std::string> order;
  for (const ui::ScreenItem& item : game().items()) {
    if (item.content.starts_with("MainMenu/przyciski/levelMenuButtons/")) {
      order.push_back(item.content);
    }
  }
  // The last item in the list is drawn on top, so the held card has to come after both neighbours,
  // although it stands between them.
  EXPECT_EQ(order, (std::vector<std::string>{picture::card(TimeOfDay::MORNING),
                                             picture::card(TimeOfDay::NIGHT), middle}));
  game().touch(runtime::TouchPhase::Ended, 0, resting.centre());
  game().waitFor(picture::start);
}

TEST_F(MapTest, ADragThatBeginsOnAFaintLevelButtonMovesTheMapAndOneOnALitButtonDoesNot) {
  openMap();
  const auto left = [&] { return game().waitFor("MainMenu/swiaty/swiat1Map_1").area.x; };
  const double rest = left();
  const auto dragFrom = [&](int nr) {
    const ui::Point from = game().waitFor(picture::level(nr)).area.centre();
    game().drag(from, from - ui::Point{300, 0});
    settle();
  };
  // The second level is within reach, the fourth still faint.
  dragFrom(1);
  // The drag began on the button within reach, so the map stays where it was. Letting go 300
  // pixels away does not count as a press either, as no unlock offer appears.
  EXPECT_EQ(left(), rest);
  EXPECT_FALSE(shows(picture::unlockNow));

  dragFrom(3);
  // The map is zoomed in to 1.2, and it comes to rest a few pixels short.
  EXPECT_NEAR((rest - left()) / 1.2, 300, 6);
}

TEST_F(MapTest, ADragStopsAtTheEndsAndItsPlaceIsKeptForTheRun) {
  openMap();
  const double leftEnd = xOf(0);
  // The map is already at its left end, so pulling it further to the right must not move it at
  // all.
  game().drag({320, 2}, {1200, 2});
  settle();
  EXPECT_EQ(xOf(0), leftEnd);

  // Eight swipes of 400 pixels ask for 3200 in all, enough to run into the right end.
  for (int i = 0; i < 8; ++i) {
    game().drag({400, 2}, {0, 2});
    settle();
  }
  const ui::Rect rightHalf = game().waitFor("MainMenu/swiaty/swiat1Map_2").area;
  // 640 is the middle of the 1280 wide screen and 1.2 * 640 = 768 is half its width under the
  // zoom, so the map's right edge stops at 1408.
  EXPECT_NEAR(rightHalf.right(), 640 + 1.2 * 640, 8);

  const double place = xOf(16);
  back();
  openMap();
  EXPECT_EQ(xOf(16), place);
}

TEST_F(MapTest, TheBonusButtonOpensThePictureFromSixStarsAndAsksForThemBefore) {
  const std::string asked = "you must colect at least 6 stars to unlck bonus page.";
  const std::string caption = "Get all stars to unlock all tiles!";
  game();
  reachStars(5);
  openMap();
  game().press(picture::bonus);
  game().waitFor(asked);
  EXPECT_FALSE(shows(caption));
  back();

  // The stars are added while the map is open, so the button has to go by the present count and
  // not by the 5 from when the map opened.
  reachStars(6);
  game().press(picture::bonus);
  game().waitFor(caption);
  EXPECT_FALSE(shows(asked));
}

TEST_F(MapTest, LeavingAtOnceTakesTheComicAndTheRatingPromptAlong) {
  forget("Settings", "_ratePopUpShown");
  game();
  reachStars(21);
  // In the first round the start comic is due, in the second the rating prompt, as 21 stars are
  // above the limit of 20. Leaving after 10 frames must cancel either one.
  for (const bool comicShown : {false, true}) {
    runtime::openStore("Swiat1MapSharedData").set("_startComicShown", comicShown);
    game().press(picture::play);
    game().waitFor(picture::store);
    game().frames(10);
    game().back();
    EXPECT_FALSE(comes(comicShown ? ratingMessage : picture::startComic));
    EXPECT_TRUE(shows(picture::play));
    // A comic that never came must not be marked as shown, or it would be lost to the player.
    EXPECT_EQ(runtime::openStore("Swiat1MapSharedData").getBool("_startComicShown"), comicShown);
  }
}

TEST_F(MapTest, TheRatingPromptComesAbove20StarsUntilItsQuestionWasAsked) {
  forget("Settings", "_ratePopUpShown");
  game();
  reachStars(20);
  openMap();
  EXPECT_FALSE(shows(ratingMessage));
  back();

  reachStars(21);
  openMap();
  EXPECT_TRUE(shows(ratingMessage));
  // Sends the message away without reaching its question, so the prompt is not used up and comes
  // again at the next visit.
  back();
  EXPECT_FALSE(shows(ratingQuestion));
  back();

  openMap();
  game().press(ratingMessage);
  game().waitFor(ratingQuestion);
  game().press(picture::yes);
  // The yes opens one address. From then on the question counts as asked, and the map no longer
  // shows the message.
  EXPECT_EQ(runtime::openedAddresses().size(), 1U);
  settle();
  back();
  openMap();
  EXPECT_FALSE(shows(ratingMessage));
}

TEST_F(MapTest, WithoutAStoreTheRatingPromptNeverComes) {
  forget("Settings", "_ratePopUpShown");
  game();
  // Replaces the linker after the game has started and before the map opens. The 21 stars that
  // bring the prompt in other tests then bring nothing.
  StorelessEdition::setMainLinker(base::make<game::LinkerBase>());
  reachStars(21);
  openMap();
  EXPECT_FALSE(comes(ratingMessage));
}

TEST_F(MapTest, ARatingMessageSentAwayComesBackOnceTheMapHasZoomedInAgainAfterTheStore) {
  forget("Settings", "_ratePopUpShown");
  game();
  reachStars(21);
  openMap();
  ASSERT_TRUE(shows(ratingMessage));
  back();
  game().press(picture::store);
  game().waitFor(picture::strikeCard);
  settle();
  EXPECT_FALSE(shows(ratingMessage));

  game().back();
  // Taken right after the key that closes the store, so the difference measures only the time from
  // there to the message.
  const int closed = game().frame();
  ASSERT_TRUE(comes(ratingMessage));
  // The zoom-in takes half a second.
  EXPECT_NEAR(game().frame() - closed, 25, 1);
  EXPECT_FALSE(shows(picture::strikeCard));
}

TEST_F(MapTest, TheEndComicPlaysOnceAndTheRatingPromptWaitsForIt) {
  forget("Settings", "_ratePopUpShown");
  forget("Swiat1MapSharedData", "_endComicShown");
  game();
  reachStars(141);
  openMap();
  game().waitFor(picture::endComic);
  EXPECT_FALSE(shows(ratingMessage));
  // Closes the end comic, after which the prompt that was held back appears on the same visit. Of
  // the two key presses after that, one sends the prompt away and the other leaves the map.
  back();
  EXPECT_TRUE(shows(ratingMessage));
  back();
  back();

  openMap();
  EXPECT_FALSE(comes(picture::endComic));
}

TEST_F(MapTest, WithNeitherComicSeenAFinishedWorldShowsTheStartComicAndTheEndComicNextTime) {
  forget("Swiat1MapSharedData", "_startComicShown");
  forget("Swiat1MapSharedData", "_endComicShown");
  game();
  reachStars(141);
  openMap();
  EXPECT_TRUE(comes(picture::startComic));
  back();
  // Both comics are due, but a visit shows only one. The end comic must not follow the start comic
  // until the map is opened again.
  EXPECT_FALSE(comes(picture::endComic));
  back();

  openMap();
  EXPECT_TRUE(comes(picture::endComic));
  EXPECT_FALSE(shows(picture::startComic));
}

/// A locked level's message at sizes where it takes one line and, on tall screens, two.
class LockedLevelMessageTest : public ProgressTest,
                               public testing::WithParamInterface<runtime::ScreenSize> {};

TEST_P(LockedLevelMessageTest, KeepsItsUnlockButtonUnderTheText) {
  setup.size = GetParam();
  openMap();
  game().press(picture::level(1));
  game().waitFor(picture::unlockNow);
  settle();
  const ui::ScreenItem text =
      game().waitFor("you must colect at least 3 stars from previous level to unlock this one.");
  const ui::Rect button = game().waitFor(picture::unlockNow).area;

  // Holds for one line and for two: the button's top may touch the text's lower edge but never lie
  // above it.
  EXPECT_GE(button.y, text.area.bottom());
  if (text.lines == 1) {
    // Where the message fits on one line, the button's top lies half its height below the middle.
    EXPECT_NEAR(button.y - game().screen().centre().y, button.height / 2, 1);
  } else {
    EXPECT_EQ(text.lines, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LockedLevelMessageTest,
                         testing::Values(runtime::ScreenSize{1280, 720},
                                         runtime::ScreenSize{800, 1280},
                                         runtime::ScreenSize{1024, 1280}),
                         [](const auto& size) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the sizes are joined by a letter, as in 800x1280.
                           return std::to_string(size.param.width) + "x" +
                                  std::to_string(size.param.height);
                         });

} // namespace

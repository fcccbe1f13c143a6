/*
 * Checks how named events raise achievements, when these complete, pay gold and reach the store,
 * and how their banners behave on screen. Tests that need earlier progress write it to the stores
 * first and then start the game, which reads it. Events are sent to the hub directly or arise from
 * a played level. Results are read from the achievement itself, from its store or from the screen,
 * because a value can change in memory before it is stored.
 */
#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/QuorvexAndroid.h"
#include "game/SceneExtensions/WHoverController.h"
#include "game/World.h"
#include "support/ProgressTest.h"

namespace game {
namespace {

class Achievements : public ProgressTest {
protected:
  // Reads the store and not the achievement, so a test can tell saved progress from progress that
  // is still only in memory.
  static unsigned stored(int id) {
    return runtime::openStore("Achievement_" + std::to_string(id)).getUnsigned("_value");
  }

  // The ids come in the hub's own order, so comparing them with a list checks the order as well.
  static std::vector<int> completed() {
    std::vector<int> ids;
    for (const auto& record : hub().Achievements()) {
      if (record->isComplete()) {
        ids.push_back(std::stoi(record->Id()));
      }
    }
    return ids;
  }
};

TEST_F(Achievements, EachCompletesAtItsTargetFromItsOwnEventAndPaysOnce) {
  struct Case {
    const char* event;
    // True when the event's number is added to the value so far, false when the number is itself
    // the value reached.
    bool adds;
    int id;
    unsigned target;
    unsigned reward;
  };
  // Rows for the same event need rising targets: an event meant for one row also reaches the later
  // ones, which must not complete before their turn. The ids rise too, so the expected list grows
  // in the order in which completed returns it.
  const std::vector<Case> cases{
      {"MonkeySmashEvent", true, 1, 5, 30},
      {"MonkeySmashEvent", true, 2, 50, 60},
      {"MonkeySmashEvent", true, 3, 200, 150},
      {"MonkeySmashEvent", true, 4, 1000, 500},
      {"MonkeySmashEvent", true, 5, 2500, 1000},
      {"StarCollectedEvent", false, 6, 20, 100},
      {"StarCollectedEvent", false, 7, 70, 200},
      {"StarCollectedEvent", false, 8, 141, 500},
      {"HelmetMonkeySmashEvent", true, 9, 25, 60},
      {"HelmetMonkeySmashEvent", true, 10, 150, 150},
      {"HelmetMonkeySmashEvent", true, 11, 500, 300},
      {"GorillaSmashEvent", true, 12, 5, 50},
      {"GorillaSmashEvent", true, 13, 25, 100},
      {"GorillaSmashEvent", true, 14, 100, 200},
      {"GorillaSmashEvent", true, 15, 500, 500},
      {"CoinsInLevelColectedEvent", false, 16, 100, 50},
      {"CoinsInLevelColectedEvent", false, 17, 150, 100},
      {"DoubleSmashEvent", false, 18, 1, 100},
      {"TripleSmashEvent", false, 19, 1, 300},
      {"AtackUnlockedEvent", false, 20, 5, 500},
      {"HammerUnlockedEvent", false, 21, 6, 500},
      {"ForwardedMonkeyEvent", true, 22, 25, 100},
      {"WhirlMonkeyEvent", true, 23, 10, 200},
  };
  game();
  std::vector<int> expected;
  for (const auto& [event, adds, id, target, reward] : cases) {
    SCOPED_TRACE(id);
    // Brings the value to one below the target. Id 2 already stands at 5 from the row before, so
    // it gets 50 - 1 - 5 = 44 and reaches 49; the single smash that follows makes 50. Id 6 does
    // not add, so it gets 19 and then 20.
    hub().RegisterEvent(event, target - 1 - (adds ? achievement(id).Value() : 0));
    EXPECT_EQ(completed(), expected);
    hub().RegisterEvent(event, adds ? 1 : target);
    expected.push_back(id);
    EXPECT_EQ(completed(), expected);
    EXPECT_EQ(stored(id), target);

    const unsigned before = gold();
    achievement(id).GetReward();
    // Requesting the achievements anew between two claims shows that the reward counts as taken
    // beyond the first claim, so the later one pays nothing.
    hub().requestAchievements();
    achievement(id).GetReward();
    EXPECT_EQ(gold(), before + reward);
  }
}

TEST_F(Achievements, AFirstRunListsAllOfThemInOrderAndStoresTheirDefaults) {
  game();
  std::vector<std::string> ids;
  for (const auto& record : hub().Achievements()) {
    ids.push_back(record->Id());
    const std::string name = "Achievement_" + record->Id();
    SCOPED_TRACE(name);
    const runtime::Store& store = runtime::openStore(name);
    // The fallbacks differ from the defaults, so a missing key shows.
    for (const char* key : {"_rewardTaken", "_needResubmit", "_visible"}) {
      EXPECT_FALSE(store.getBool(key, true)) << key;
    }
    EXPECT_EQ(store.getUnsigned("_value", 1), 0U);
  }
  // In the order of their numbers, not of their texts: "10" comes after "9".
  std::vector<std::string> numbers;
  for (int id = 1; id <= 23; ++id) {
    numbers.push_back(std::to_string(id));
  }
  EXPECT_EQ(ids, numbers);
}

TEST_F(Achievements, ProgressNeverFallsOrOverflowsAndSurvivesARebuild) {
  runtime::Store& damaged = runtime::openStore("Achievement_1");
  damaged.set("_rewardTaken", false);
  // Far above the target of 5, this has to come back as 5 once the game has read it.
  damaged.set("_value", 4000000000U);
  game();
  EXPECT_EQ(achievement(1).Value(), 5U);
  hub().RegisterEvent("CoinsInLevelColectedEvent", 120);
  // A lower number than the 120 before it must not pull the value down.
  hub().RegisterEvent("CoinsInLevelColectedEvent", 90);
  hub().RegisterEvent("WhirlMonkeyEvent", 3);
  // Added to 3 in 32 bits, this would wrap round to 2; the value has to stop at its target of 10
  // instead.
  hub().RegisterEvent("WhirlMonkeyEvent", std::numeric_limits<unsigned>::max());
  // The 120 coins are not in the store yet, though the value is still there after the request
  // below. Of a target of 150 they make 80 percent, while id 16 stops at its target of 100.
  EXPECT_EQ(stored(17), 0U);

  hub().requestAchievements();
  EXPECT_EQ(achievement(16).Value(), 100U);
  EXPECT_EQ(achievement(17).Value(), 120U);
  EXPECT_DOUBLE_EQ(achievement(17).Percentage(), 80);
  EXPECT_EQ(achievement(23).Value(), 10U);

  hub().AddAchievementValue("99", 1);
  EXPECT_FALSE(achievement(99).isComplete());
}

TEST_F(Achievements, TheBaseControllerIgnoresEventsAndRefusesValues) {
  game();
  AchievementsControllerBase plain;
  plain.RegisterEvent("MonkeySmashEvent", 5);
  EXPECT_TRUE(plain.Achievements().empty());
  EXPECT_THROW(plain.AddAchievementValue("1", 1), base::Error);
  EXPECT_EQ(plain.getWorldStatistics(0)->AllStars(), 141U);
  EXPECT_EQ(plain.getWorldStatistics(1), nullptr);
}

TEST_F(Achievements, StatisticsRaiseThemFromTheSecondRefreshOn) {
  drive::saves::everythingBought();
  game();
  WorldStatistics& world = *hub().getWorldStatistics(0);
  // Everything is bought already, but starting the game completes nothing; 20 and 21 follow only
  // after the changes below.
  EXPECT_THAT(completed(), testing::IsEmpty());

  // A strike counts even while its button cannot be used.
  Inventory::instance()->whirlAtack->setEnabled(false);
  // Three smashes stay under the 5 that id 1 needs, so it is missing from the completed list,
  // while 20 stars are exactly enough for id 6.
  world.ReportMonkeySmash(3);
  reachStars(20);
  EXPECT_THAT(completed(), testing::ElementsAre(6, 20, 21));
  EXPECT_EQ(runtime::openStore("WorldStatistics0").getUnsigned("monkeySmashed"), 3U);
}

TEST_F(Achievements, APlayedLevelFeedsThemAndItsEndStoresThem) {
  drive::saves::everythingBought();
  drive::saves::allLevelsOpen();
  openMap();
  // Left to itself the bot seldom needs the forward wave, and it whirls gorillas rather than smash
  // them. Each strike is forced on it for a whole play.
  const Inventory& inventory = *Inventory::instance();
  for (const auto& [nr, strike] :
       {std::pair{0, inventory.forwardAtack}, {9, inventory.whirlAtack}}) {
    play(nr);
    while (game().phase() == drive::Phase::Playing) {
      // The strike is used whenever it is ready, and the bot plays on in between until the level
      // leaves its playing phase.
      if (strike->enabled()) {
        strike->atak();
      }
      game().autoplay(1);
    }
    game().game().EndLevel();
  }
  // Monkeys, stars, helmets, gorillas, coins, the forward wave and the whirl.
  for (const int id : {5, 8, 11, 15, 17, 22, 23}) {
    EXPECT_GT(stored(id), 0U) << id;
    EXPECT_EQ(stored(id), achievement(id).Value()) << id;
  }
}

TEST_F(Achievements, TheWorldIsCompleteWithAStarAtEveryTimeOfItsLastLevel) {
  game();
  const WorldStatistics& world = *hub().getWorldStatistics(0);
  // Levels count from 0 here, so 16 is the seventeenth.
  MemPoziom& last = Main::Poziomy().front().Get(16);
  for (const TimeOfDay pora : timesOfDay) {
    if (last.offers(pora)) {
      // Checked before each score, so a star at all but one of the offered times is not enough. No
      // other level is given a score here.
      EXPECT_FALSE(world.IsComplete());
      last.setScore(1e6, pora);
    }
  }
  EXPECT_TRUE(world.IsComplete());
}

TEST_F(Achievements, OneBannerShowsAtATimeAndOutlastsAPageSwitch) {
  game();
  // One event completes ids 6, 7 and 8 together, yet a single banner may come of it.
  hub().RegisterEvent("StarCollectedEvent", 141);
  openMap();
  const auto banner = game().waitFor("MainMenu/achievements page/achievementNotification");
  EXPECT_NEAR(banner.area.y, 0, 1e-6);
  EXPECT_NEAR(banner.area.centre().x, 640, 1e-6);
  EXPECT_NEAR(banner.area.height, 0.15 * 720, 1e-6);
  EXPECT_TRUE(shows("Good Player"));

  // At 50 frames a second this is 6 s, longer than the 5 s a banner stays.
  game().frames(300);
  EXPECT_FALSE(shows("Good Player"));
  EXPECT_FALSE(shows("Awesome Player"));
  hub().RegisterEvent("DoubleSmashEvent", 1);
  game().waitFor("Smash two monkeys by one hit.", 20);
}

TEST_F(Achievements, ACompletionDuringTheBannersSlideOutIsDroppedButStaysComplete) {
  const std::string banner = "MainMenu/achievements page/achievementNotification";
  openMap();
  hub().RegisterEvent("DoubleSmashEvent", 1);
  game().waitFor(banner, 5);
  // Half way through the slide-out, which starts 5 s (250 frames) after the banner came.
  game().frames(265);
  ASSERT_TRUE(shows(banner));
  ASSERT_LT(game().find(banner)->area.y, 0);
  hub().RegisterEvent("TripleSmashEvent", 1);
  EXPECT_THAT(completed(), testing::ElementsAre(18, 19));

  // Lets the slide-out finish. The later checks then show that the triple smash was dropped and
  // not queued behind the next banner.
  game().frames(40);
  EXPECT_FALSE(shows(banner));
  hub().RegisterEvent("CoinsInLevelColectedEvent", 100);
  game().waitFor("Collect 100 coins in one level.", 5);
  game().frames(60);
  EXPECT_TRUE(shows("Collect 100 coins in one level."));
  EXPECT_FALSE(shows("Smash three monkeys by one hit."));
}

TEST_F(Achievements, AnUndeliveredCompletionIsAnnouncedAtStartUp) {
  runtime::Store& store = runtime::openStore("Achievement_1");
  store.set("_rewardTaken", false);
  // The value equals the target while the resubmit flag is set, which stands for a completion
  // whose announcement is still owed.
  store.set("_value", 5);
  store.set("_needResubmit", true);
  game().waitFor("Begginer", 60);
}

TEST_F(Achievements, ABannerOverAPlayLetsADragThroughAndSlidesAwayDuringAPause) {
  play();
  hub().RegisterEvent("DoubleSmashEvent", 1);
  game().waitFor("Smash two monkeys by one hit.", 20);
  // Gives the banner time to slide in fully, so the drag below starts on it and still has to turn
  // the camera.
  game().frames(50);
  const ui::Rect area = game().waitFor("MainMenu/achievements page/achievementNotification").area;
  ASSERT_NEAR(area.y, 0, 1e-6);

  const double pan = World::HoverCam->panAngle();
  game().drag(area.centre(), area.centre() + ui::Point(100, 0), 1);
  EXPECT_NE(World::HoverCam->panAngle(), pan);

  game().press(drive::picture::pause);
  // Longer than the banner's 5 s, so it has to leave while the application is still paused.
  game().frames(300);
  EXPECT_TRUE(Main::Paused());
  EXPECT_FALSE(shows("Smash two monkeys by one hit."));
}

} // namespace
} // namespace game

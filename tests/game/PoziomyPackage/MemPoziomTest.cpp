/*
 * Checks the level data and the progress kept with it: spawn points, stars, unlocking, saved
 * bananas and purchases. Building a Data reads the stores, and changes made through its levels are
 * written back, so a second Data stands for a restart of the game. Stars are worked out from the
 * score of each time of day, and their sum opens the next level. Even a const Data hands out
 * levels that can be changed.
 */
#include "game/Ustawienia/Data.h"
#include "game/Ustawienia/Gold.h"

#include <gmock/gmock.h>

namespace {

using namespace game;

TEST(Data, PutsEveryPointOfTheLevelDataOnTheGroundFiveTimesAsFarWithItsZTurnedRound) {
  const auto xz = [](glm::dvec2 point) { return std::pair(point.x, point.y); };
  const Data data;
  // The first thief of the first level comes from (450, 63) by (407, 29) to the centre.
  const MalpaSettings& first = data.Poziomy[0].Get(0).malpy.front();
  // Both coordinates are multiplied by 5 and z changes its sign: 450 becomes 2250, and 63 becomes
  // -315.
  EXPECT_EQ(std::pair(first.x, first.z), std::pair(2250.0, -315.0));
  EXPECT_EQ(xz(first.path.at(1)), std::pair(2035.0, -145.0));
  EXPECT_THAT(first.path, testing::Contains(glm::dvec2(0, 0)));
  for (const auto& level : data.Poziomy[0]) {
    for (const MalpaSettings& record : level->malpy) {
      // The starting position and the first point of the path must agree in every record, as both
      // are put on the ground by the same rule.
      ASSERT_EQ(xz(record.path.front()), std::pair(record.x, record.z)) << "level " << level->nr();
    }
  }
}

TEST(MemLevel, AResultEarnsTheStarsWhoseBoundsItReaches) {
  const Data data;
  const MemLevel& record = data.Poziomy[0].Get(0).poludnie();
  // Each bound is tested on both sides: 13014 still earns one star and 13015 two, while any score
  // above 0 earns the first.
  for (const auto& [score, stars] :
       {std::pair(0, 0U), {1, 1U}, {13014, 1U}, {13015, 2U}, {18755, 2U}, {18756, 3U}}) {
    EXPECT_EQ(record.GwiazdyCountForScore(score), stars) << score;
  }
}

TEST(MemPoziom, StarsOfAllTimesOfDayAddUpToUnlockTheNextLevelAndAreKept) {
  {
    // Lives in a block of its own, so it is gone before the second one is built and only the
    // stores link the two.
    const Data data;
    const PoziomyVector& levels = data.Poziomy[0];
    EXPECT_TRUE(levels.Get(0).Odblokowany());
    EXPECT_TRUE(levels.Get(1).Visible());
    EXPECT_FALSE(levels.Get(2).Visible());

    levels.Get(0).setScore(8000, TimeOfDay::MORNING);
    // A lower score does not replace a better one, so the sum read back below is 8000 + 1.
    levels.Get(0).setScore(7000, TimeOfDay::MORNING);
    EXPECT_FALSE(levels.Get(1).Odblokowany());
    // A single point earns one star for the night, and that star is the one still missing for the
    // next level.
    levels.Get(0).setScore(1, TimeOfDay::NIGHT);
  }
  const Data restarted;
  EXPECT_EQ(restarted.Poziomy[0].Get(0).ColectedScore(), 8001U);
  EXPECT_TRUE(restarted.Poziomy[0].Get(1).Odblokowany());
  EXPECT_TRUE(restarted.Poziomy[0].Get(2).Visible());
}

TEST(MemPoziom, ANightOnlyLevelCountsOnlyItsNight) {
  const Data data;
  MemPoziom& cave = data.Poziomy[0].Get(6);
  // The morning's result is ignored: the two stars come from the night's 2900 alone, and the most
  // to be had is 3 and not 3 for each time of day.
  cave.setScore(5000, TimeOfDay::MORNING);
  cave.setScore(2900, TimeOfDay::NIGHT);
  cave.getMemLevel(TimeOfDay::NIGHT).AllBananasWereSaved();
  EXPECT_EQ(cave.LowestTimeOfDay(), TimeOfDay::NIGHT);
  EXPECT_EQ(cave.MaxStars(), 3U);
  EXPECT_EQ(cave.ColectedStars(), 2U);
  EXPECT_TRUE(cave.AllBananasInAllLevelsSaved());
}

TEST(MemPoziom, ItsBananaMarkWaitsForEveryTimeOfDayToHaveKeptAllItsBananas) {
  const Data data;
  MemPoziom& level = data.Poziomy[0].Get(0);
  for (const TimeOfDay pora : timesOfDay) {
    // Asked before each mark is set, so the answer must still be no with only one time of day
    // left.
    EXPECT_FALSE(level.AllBananasInAllLevelsSaved()) << indexOf(pora);
    level.getMemLevel(pora).AllBananasWereSaved();
  }
  EXPECT_TRUE(level.AllBananasInAllLevelsSaved());
}

TEST(MemPoziom, ALevelBoughtWithGoldStaysUnlocked) {
  const Data data;
  const MemPoziom& last = data.Poziomy[0].Get(16);
  // One short of the price of 1300. The refused purchase takes no gold, so a single piece more is
  // enough and leaves exactly 0.
  Gold::instance().AddGold(1299);
  EXPECT_FALSE(last.UnlockProduct().Buy());
  EXPECT_FALSE(last.Odblokowany());

  Gold::instance().AddGold(1);
  EXPECT_TRUE(last.UnlockProduct().Buy());
  EXPECT_EQ(Gold::instance().UserGold(), 0U);
  EXPECT_TRUE(Data().Poziomy[0].Get(16).Odblokowany());
}

TEST(MemPoziom, ScoresSurviveAMissingLevelStoreAndBadOnesReadAsZero) {
  // Written before Data is built, because that is when the stores are read. The name holds the
  // world, the level and the time of day, and 1 is noon.
  runtime::openStore("0.3.1").set("_score", 9000);
  runtime::openStore("0.3.1").set("_allBananasSaved", true);
  runtime::openStore("0.3.2").set("_score", -5);

  const Data data;
  const MemPoziom& level = data.Poziomy[0].Get(3);
  EXPECT_EQ(level.poludnie().gwiazdy(), 2);
  EXPECT_TRUE(level.poludnie().AllBananasSaved());
  // The -5 counts as 0 and does not lower the sum.
  EXPECT_EQ(level.ColectedScore(), 9000U);
  EXPECT_EQ(runtime::openStore("0.3.1").getInt("_score"), 9000);
  // The entries that were missing have been created, and the noon score that was there has not
  // been overwritten.
  EXPECT_TRUE(runtime::openStore("Level.0.3").has("kupiony"));
  EXPECT_TRUE(runtime::openStore("0.3.0").has("_score"));
}

} // namespace

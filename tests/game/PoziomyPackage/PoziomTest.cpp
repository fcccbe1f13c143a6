/*
 * Plays levels through the GameTest harness and checks when a play is won or lost, what reaches
 * the stores, how waves are timed and which level follows. Most tests steer a play by writing the
 * static counters of Poziom, such as BananasCount and ColectedGold, then clear the waves or run
 * frames until Poziom::outcome() holds a value. Those counters and the stores outlast a single
 * play, so several tests start a second one to see that nothing leaks into it. Saves are prepared
 * before the level starts in every fixture, and PoziomOnDisk also opens its file before that.
 */
#include "game/PoziomyPackage/Poziom.h"
#include "drive/Pictures.h"
#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/MlotekPackage/Hits/WhirlHit.h"
#include "game/PoziomyPackage/MemPoziom.h"
#include "game/QuorvexAndroid.h"
#include "game/Ustawienia/Gold.h"
#include "game/World.h"
#include "runtime/Clock.h"
#include "runtime/Database.h"
#include "runtime/Store.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "support/Waves.h"

namespace picture = drive::picture;

namespace {

using namespace game;

/// Level 1 by day, which has 8 bananas.
class PoziomTest : public GameTest {
protected:
  // Upper limit handed to runUntil, so that a play which never meets its condition ends in a
  // failed check instead of an endless loop.
  static constexpr int wholeLevel = 20000;

  PoziomTest() {
    drive::saves::returningPlayer();
    play();
  }

  // Asks the World again on every call, so no reference is kept across a repeat or a new play.
  static Poziom& level() { return *World::instance()->AktywnyPoziom(); }
  static unsigned bananas() { return Poziom::BananasCount.Value(); }
  // The outcome is empty until the play is decided, so `won` may be read only after this holds.
  static bool decided() { return Poziom::outcome().has_value(); }
  // Reads the store and not the wallet in memory, so it shows only gold that was really saved.
  static unsigned storedGold() { return runtime::openStore("User.Gold").getUnsigned("userGold"); }
  static int storedScore() { return runtime::openStore("0.0.0").getInt("_score"); }

  /// Leaves a single banana to the play, and waits until a thief has it.
  base::Ref<Malpa> thiefOfTheOnlyBanana() {
    // With one banana left in the play, the first theft already brings the count to 0.
    Poziom::maxBananow = 1;
    Poziom::BananasCount.setValue(1);
    game().runUntil([] { return bananas() == 0; }, wholeLevel);
    const Poziom::Wave& wave = Poziom::AktywneMalpy();
    // Finds the carrier by its load of exactly one banana. The returned Ref lets a test go on
    // using the thief after it has left the wave or the terrain.
    return *std::ranges::find(wave, 1U, &Malpa::IleBananow);
  }

  /// A hit that lives for some seconds and reaches nobody.
  static base::Ref<Hit> distantHit() { return Hit::launch<WhirlHit>(100, base::Vec3(9000), 1U); }

  // Runs no frame between the two steps, so callers can check the banana count straight after the
  // kill.
  static void kill(Malpa& malpa, Hit& hit) {
    malpa.Kill(hit);
    malpa.remove();
  }
};

// The first win stores 2500 + 8 bananas * 1000 = 10500 points and pays 7 collected coins + 50
// reward = 57. The second pays its 3 coins alone, which makes 60.
TEST_F(PoziomTest, AWinIsStoredAndPaidAtOnceAndItsRewardOnlyTheFirstTime) {
  Poziom::ScoreNumber.setValue(2500);
  Poziom::ColectedGold.setValue(7);
  ASSERT_TRUE(clearEveryWave(game()));
  EXPECT_TRUE(Poziom::outcome()->won);
  // Waves count from 0, so 3 is the fourth and last one.
  EXPECT_EQ(level().fala(), 3);
  EXPECT_EQ(storedScore(), 10500);
  EXPECT_TRUE(runtime::openStore("0.0.0").getBool("_allBananasSaved"));
  EXPECT_EQ(storedGold(), 57U);

  // The stores were already right before these frames. The counter on screen only catches up while
  // the fountain plays.
  game().frames(800);
  EXPECT_EQ(game().phase(), drive::Phase::Ended);
  EXPECT_EQ(Poziom::ScoreNumber.Value(), 10500U) << "the fountain counts the bananas";
  EXPECT_EQ(Gold::instance().UserGold(), 57U);

  play();
  EXPECT_EQ(Poziom::HighScoreNumber.Value(), 10500U);
  Poziom::ColectedGold.setValue(3);
  ASSERT_TRUE(clearEveryWave(game()));
  EXPECT_FALSE(Poziom::SavedAllBananasForFirstTime);
  // The second play is worth only 8 * 1000 = 8000, so the better 10500 stays.
  EXPECT_EQ(storedScore(), 10500);
  EXPECT_EQ(storedGold(), 60U);
}

// The pass that loses a banana comes first. A best score of 7000 stored by the other pass would
// hide its 6000.
TEST_F(PoziomTest, BoughtBananasAreDefendedLikeTheOthersAndEachIsWorthAsMuch) {
  // The fourth level by day defends 5 bananas and offers 2 more at 20 gold each.
  for (const unsigned lost : {1U, 0U}) {
    SCOPED_TRACE(lost);
    // Pays for exactly two bananas of 20 gold, and is needed again in each pass because the level
    // is set up anew.
    Gold::instance().AddGold(40);
    game().level(3, TimeOfDay::MORNING);
    for (int bought = 0; bought < 2; ++bought) {
      game().press(picture::addBanana);
      game().press(picture::yes);
      game().frames(60);
    }
    ASSERT_EQ(Poziom::maxBananow, 7U);
    game().startLevel();
    // With lost = 1 the count is 6, which gives 6000 points and no flag; with lost = 0 it is 7,
    // which gives 7000 and the flag.
    Poziom::BananasCount.setValue(7 - lost);
    ASSERT_TRUE(clearEveryWave(game()));
    EXPECT_TRUE(Poziom::outcome()->won);
    EXPECT_EQ(runtime::openStore("0.3.0").getInt("_score"), (7 - lost) * 1000);
    EXPECT_EQ(runtime::openStore("0.3.0").getBool("_allBananasSaved"), lost == 0);
  }
}

TEST_F(PoziomTest, AnIdlePlayerLosesAndNothingIsStoredOrLeftWalking) {
  // Score and coins start above zero, so that the zeros read from the stores below prove that a
  // loss writes neither.
  Poziom::ScoreNumber.setValue(2500);
  Poziom::ColectedGold.setValue(7);
  ASSERT_TRUE(game().runUntil([&] { return game().phase() == drive::Phase::Ended; }, wholeLevel));
  EXPECT_FALSE(Poziom::outcome()->won);
  EXPECT_EQ(storedScore(), 0);
  EXPECT_EQ(storedGold(), 0U);

  game().game().EndLevel();
  game().frames(300);
  EXPECT_TRUE(level().children().empty());
  EXPECT_TRUE(Poziom::AktywneMalpy().empty());
  // Each also holds for an empty list, so silence passes as well as menu sounds do.
  EXPECT_THAT(sounds(), testing::Each(testing::HasSubstr("/menu/")));
}

// Setting the count to 0 by hand does not decide the play. It runs on to the last wave, and the
// missing bananas then turn the cleared level into a loss.
TEST_F(PoziomTest, ClearingTheLastWaveWithNoBananaLeftIsALoss) {
  Poziom::ScoreNumber.setValue(2500);
  Poziom::BananasCount.setValue(0);
  ASSERT_TRUE(clearEveryWave(game()));
  EXPECT_EQ(level().fala(), 3);
  EXPECT_FALSE(Poziom::outcome()->won);
  EXPECT_EQ(storedScore(), 0);
}

TEST_F(PoziomTest, ALossWaitsForAStrikeThatIsBeingCharged) {
  const auto thief = thiefOfTheOnlyBanana();
  const ui::Rect button = game().waitFor(picture::standardStrike).area;
  // The middle of the button, so that the touch surely falls inside its area.
  const ui::Point finger{button.x + button.width / 2, button.y + button.height / 2};
  // The finger stays down until the Ended touch below, and the strike counts as being charged all
  // that time.
  game().touch(runtime::TouchPhase::Began, 0, finger);
  game().frames(1);
  level().removeMalpaFromWave(*thief);
  // A thief that walked on could leave the terrain with the banana, which would decide the loss at
  // once and spoil the check.
  thief->Stop();
  game().frames(10);
  EXPECT_FALSE(decided());

  game().touch(runtime::TouchPhase::Ended, 0, finger);
  ASSERT_TRUE(game().runUntil(decided, 150));
  EXPECT_FALSE(Poziom::outcome()->won);
}

// A live hit may still bring the banana back, so the loss is held until the hits are gone; one
// further frame is then enough.
TEST_F(PoziomTest, ALossWaitsForTheLiveHits) {
  const auto thief = thiefOfTheOnlyBanana();
  distantHit();
  level().removeMalpaFromWave(*thief);
  EXPECT_FALSE(decided());
  HitFactory::Clear();
  ASSERT_TRUE(game().runUntil(decided, 1));
  EXPECT_FALSE(Poziom::outcome()->won);
}

TEST_F(PoziomTest, ALossIsImmediateOnceTheBananasHaveLeftTheTerrain) {
  const auto thief = thiefOfTheOnlyBanana();
  distantHit();
  // The thief leaves with the banana here instead of only dropping out of the wave, so the hit
  // that is still alive cannot delay the decision.
  thief->remove();
  ASSERT_TRUE(decided());
  EXPECT_FALSE(Poziom::outcome()->won);
}

// The first removal leaves a loss pending, and the kill cancels it by returning the banana. The
// second theft brings the count to 0 again, but its thief is still in the wave.
TEST_F(PoziomTest, ARescuedBananaIsNotLostLaterWhileItsNextThiefIsStillInTheField) {
  const auto thief = thiefOfTheOnlyBanana();
  const auto hit = distantHit();
  level().removeMalpaFromWave(*thief);
  kill(*thief, *hit);
  EXPECT_EQ(bananas(), 1U);

  ASSERT_TRUE(game().runUntil([] { return bananas() == 0; }, wholeLevel));
  // The end of a hit is a moment at which a pending loss gets decided, so a loss left over from
  // the first thief would show here.
  HitFactory::RemoveHit(*distantHit());
  HitFactory::Clear();
  EXPECT_FALSE(decided());
}

TEST_F(PoziomTest, ABananaThatFliesBackAfterTheLossChangesNothing) {
  const auto thief = thiefOfTheOnlyBanana();
  level().removeMalpaFromWave(*thief);
  // No strike is being charged and no hit is alive, so the removal decides the loss without a
  // frame in between.
  ASSERT_TRUE(decided());
  kill(*thief, *distantHit());
  EXPECT_EQ(bananas(), 1U);

  game().frames(300);
  EXPECT_EQ(game().phase(), drive::Phase::Ended);
  EXPECT_FALSE(Poziom::outcome()->won);
  EXPECT_EQ(storedScore(), 0);
}

// The pending loss belongs to the play that is left. The 400 frames give it time to fall if it had
// survived the repeat.
TEST_F(PoziomTest, LeavingWhileALossIsPendingDoesNotEndTheNextPlay) {
  const auto thief = thiefOfTheOnlyBanana();
  distantHit();
  level().removeMalpaFromWave(*thief);
  game().game().RepeatLevel();
  game().frames(400);
  EXPECT_EQ(game().phase(), drive::Phase::Ready);
  EXPECT_FALSE(decided());
  EXPECT_EQ(bananas(), 8U);
  EXPECT_TRUE(Poziom::AktywneMalpy().empty());
}

// The 7 coins are dropped by the repeat; had they been kept, the store would hold 57.
TEST_F(PoziomTest, CoinsOfAnAbandonedPlayAreNotPaidForTheNext) {
  Poziom::ColectedGold.setValue(7);
  game().game().RepeatLevel();
  game().startLevel();
  ASSERT_TRUE(clearEveryWave(game()));
  EXPECT_EQ(storedGold(), 50U) << "only the reward for keeping every banana";
}

// The first play ends with a banana carried off the terrain. Were it still counted in the second,
// that play's only banana would seem gone for good and the loss would fall despite the live hit.
TEST_F(PoziomTest, BananasCarriedOffInALostPlayDoNotHastenTheLossOfTheNext) {
  thiefOfTheOnlyBanana()->remove();
  ASSERT_TRUE(decided());
  game().game().RepeatLevel();
  game().startLevel();

  const auto thief = thiefOfTheOnlyBanana();
  thief->Stop();
  distantHit();
  level().removeMalpaFromWave(*thief);
  // The next wave's first enemy leaves the terrain empty-handed while the hit may still bring the
  // banana back.
  const auto entered = [] {
    return std::ranges::any_of(Poziom::AktywneMalpy(), &Malpa::hasEntered);
  };
  ASSERT_TRUE(game().runUntil(entered, 100));
  ASSERT_FALSE(decided());
  (*std::ranges::find_if(Poziom::AktywneMalpy(), &Malpa::hasEntered))->remove();
  EXPECT_FALSE(decided());
}

TEST_F(PoziomTest, EachEnemyEntersItsOwnDelayAfterItsWaveIsReleasedAndHoldsTheWaveUntilThen) {
  // The night-only side level: its third wave lists a rocket monkey of 5.5 s before six enemies of
  // a tenth of a second, and its last wave brings three rows of five, each with a rocket after it.
  play(15, TimeOfDay::NIGHT);
  // Milliseconds from the wave's release to each entry, and to each rocket monkey's.
  std::array<std::vector<int>, 4> entries;
  // Both arrays are indexed by the wave, whose number runs from 0 to 3.
  std::array<std::vector<int>, 4> rockets;
  int wave = level().fala();
  int releasedAt = game().frame();
  int lastWaveLasted = 0;
  // Each enemy is sent away as it enters, so that only the late ones keep a wave open.
  ASSERT_TRUE(game().runUntil(
      [&] {
        // A new wave number means a release, so the clock starts again from this frame.
        if (level().fala() != wave) {
          wave = level().fala();
          releasedAt = game().frame();
        }
        const int since = (game().frame() - releasedAt) * runtime::frameMilliseconds;
        // Loops over a copy, because terminating an enemy changes the active wave.
        for (const auto& malpa : Poziom::Wave(Poziom::AktywneMalpy())) {
          if (malpa->hasEntered()) {
            // An enemy is recorded once only, since it is terminated in the same pass and is out
            // of the wave by the next frame.
            entries.at(wave).push_back(since);
            if (malpa->model.isRocketModel()) {
              rockets.at(wave).push_back(since);
            }
            malpa->terminate();
          }
        }
        // Set on every pass, so it ends up as the age of the last wave at the moment of the
        // decision.
        lastWaveLasted = since;
        return decided();
      },
      wholeLevel));

  // The rocket monkey is listed first in the level but enters last: each delay counts from the
  // release and not from the entry before it.
  EXPECT_EQ(entries[2], (std::vector{100, 100, 100, 100, 100, 100, 5500}));
  EXPECT_EQ(rockets[2], std::vector{5500});
  EXPECT_EQ(entries[3], (std::vector{100, 100, 100, 100, 100, 3700, 7000, 7000, 7000, 7000, 7000,
                                     10900, 14000, 14000, 14000, 14000, 14000, 19100}));
  EXPECT_EQ(rockets[3], (std::vector{3700, 10900, 19100}));
  // The last rocket enters at 19100 ms, and the play must not be decided before that.
  EXPECT_GT(lastWaveLasted, 19100);
}

TEST_F(PoziomTest, NextGoesThroughTheTimesOfDayAndOnToTheUnlockedLevel) {
  World& world = *World::instance();
  for (const auto& [nr, pora] :
       {std::pair(0, TimeOfDay::EVENING), {0, TimeOfDay::NIGHT}, {1, TimeOfDay::MORNING}}) {
    ASSERT_TRUE(clearEveryWave(game()));
    // Leaving in mid-fountain, with the end menu still to come.
    game().frames(20);
    ASSERT_TRUE(world.IsNextLevelAvaiable());
    world.NextLevel();
    game().frames(300);
    EXPECT_EQ(game().phase(), drive::Phase::Ready);
    EXPECT_EQ(world.AktywnyPoziomNr(), nr);
    EXPECT_EQ(world.AktywnyPoziomPora(), pora);
    // Bananas of the abandoned fountain must not score in the new play.
    EXPECT_EQ(Poziom::ScoreNumber.Value(), 0U);
    game().startLevel();
  }
}

/// Every level bought, so that each one leads on wherever its link goes.
class OpenChapter : public GameTest {
protected:
  OpenChapter() { drive::saves::allLevelsOpen(); }
};

TEST_F(OpenChapter, AfterItsLastTimeOfDayALevelLeadsOnAlongTheMainLineAndASideLevelNowhere) {
  // Levels count from 0 here: the fourth leads past the fifth to the sixth, the sixth past the
  // seventh to the eighth, and the fifteenth past the sixteenth to the last.
  const std::pair<int, std::optional<int>> steps[] = {
      {3, 5}, {4, std::nullopt}, {5, 7}, {6, std::nullopt}, {14, 16}, {15, std::nullopt}};
  for (const auto& [nr, next] : steps) {
    SCOPED_TRACE(nr);
    play(nr, TimeOfDay::NIGHT);
    ASSERT_TRUE(clearEveryWave(game()));
    World& world = *World::instance();
    ASSERT_EQ(world.IsNextLevelAvaiable(), next.has_value());
    // Called even where no next level exists, in which case the active level has to stay as it is.
    world.NextLevel();
    game().frames(300);
    EXPECT_EQ(world.AktywnyPoziomNr(), next.value_or(nr));
    if (next) {
      EXPECT_EQ(game().phase(), drive::Phase::Ready);
      EXPECT_EQ(world.AktywnyPoziomPora(), TimeOfDay::MORNING);
    }
  }
}

/// Level 1 by day, with the progress kept in a file.
class PoziomOnDisk : public GameTest {
protected:
  // The file must be open before the saves are prepared, so that they land in it.
  PoziomOnDisk() {
    runtime::openSaves(folder().path);
    drive::saves::returningPlayer();
    play();
  }

  static const TempFolder& folder() {
    static const TempFolder saves;
    return saves;
  }

  /// Every stored value, as the file holds it now.
  static std::vector<std::string> onDisk() {
    std::vector<std::string> rows;
    // Opens the file separately from the game, so the rows are those that have reached it and not
    // values still held back.
    runtime::Database((folder().path / "saves.db").string(), runtime::Database::Mode::Existing)
        .run("SELECT store, key, value FROM entries ORDER BY store, key", {},
             [&](runtime::Database::Row row) {
               rows.push_back(std::string(row[0]) + " " + std::string(row[1]) + " " +
                              std::string(row[2]));
             });
    return rows;
  }
};

// Any snapshot taken on a wallet change must equal the state before the win or the state after it.
// One with the score but without the gold, or the reverse, fails.
TEST_F(PoziomOnDisk, AWinAndItsRewardsReachTheFileAsOne) {
  // What the file holds whenever the wallet changes: a kill at that moment would leave just that.
  static std::vector<std::vector<std::string>> seen;
  // The plus turns the lambda into a plain function pointer, which allows no captures; that is why
  // `seen` is static.
  Gold::onGoldChanged.add(+[] { seen.push_back(onDisk()); });
  Poziom::ColectedGold.setValue(7);
  const auto before = onDisk();
  ASSERT_TRUE(clearEveryWave(game()));
  const auto after = onDisk();
  ASSERT_NE(before, after);
  EXPECT_THAT(after, testing::Contains("User.Gold userGold 57"));
  // Each would pass on an empty list, so at least one snapshot is demanded first.
  ASSERT_FALSE(seen.empty());
  EXPECT_THAT(seen, testing::Each(testing::AnyOf(before, after)));
}

} // namespace

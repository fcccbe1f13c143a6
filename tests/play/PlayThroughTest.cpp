/*
 * Has the bot play whole levels, in this process through the fixture and in two driver processes
 * for the replay. The in-process tests check that levels can be won and that repeated rounds leave
 * the object counts and the heap as they were. The replay test compares two runs with one seed
 * after every single frame, one of them drawing and the other not.
 */
#include "drive/Pictures.h"
#include "drive/Reports.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/QuorvexAndroid.h"
#include "support/DriveProcess.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <malloc.h>

#include <iostream>

namespace picture = drive::picture;

namespace game {
namespace {

// The limit given to the bot for one level; a play that is not over by then fails the check of the
// phase.
constexpr int longestPlay = 30000;

struct PlayThrough : GameTest {
  /// Has the bot play, goes back to the map, and returns the stars; none for a loss.
  std::optional<unsigned> playAndLeave(int nr, TimeOfDay pora) {
    game().level(nr, pora);
    game().autoplay(longestPlay);
    EXPECT_EQ(game().phase(), drive::Phase::Ended);
    const LevelOutcome outcome = Poziom::outcome().value();
    game().press(picture::back);
    game().waitFor(picture::store);
    game().frames(200);
    const MemLevel& record = game().game().getPoziom(0, nr).getMemLevel(pora);
    // The stars are worked out from the score of this very play, with the record supplying only
    // the rule.
    return outcome.won ? std::optional(record.GwiazdyCountForScore(outcome.result)) : std::nullopt;
  }
};

TEST_F(PlayThrough, TheFirstLevelIsWonAtEveryTimeOfDayFromAnEmptySave) {
  // Set before the fixture's game is first asked for, so that the comic does not stand in the way.
  runtime::openStore("Swiat1MapSharedData").set("_startComicShown", true);
  for (const TimeOfDay pora : timesOfDay) {
    EXPECT_THAT(playAndLeave(0, pora), testing::Optional(testing::Ge(1U))) << indexOf(pora);
  }
}

TEST_F(PlayThrough, AllPlaysAreWonWithEverythingBoughtAndLeaveNothingBehind) {
  drive::saves::returningPlayer();
  drive::saves::everythingBought();
  drive::saves::allLevelsOpen();
  game();

  int plays = 0;
  unsigned stars = 0;
  for (const auto& level : Main::Poziomy().front()) {
    std::cout << "level " << level->nr() + 1 << ", stars:";
    for (const TimeOfDay pora : timesOfDay) {
      if (level->offers(pora)) {
        const auto earned = playAndLeave(level->nr(), pora);
        EXPECT_TRUE(earned) << "level " << level->nr() + 1 << " at " << indexOf(pora);
        std::cout << ' ' << earned.value_or(0);
        stars += earned.value_or(0);
        ++plays;
      }
    }
    std::cout << '\n';
  }
  std::cout << stars << " stars in all\n";
  // Levels do not all offer every time of day, so the count shows that none was skipped unnoticed.
  EXPECT_EQ(plays, 47);

  // The pools are as large as they get now, so more plays must add nothing.
  std::vector<std::size_t> heapInUse;
  const auto countsAfterARound = [&] {
    for (const int nr : {16, 6, 12, 0}) {
      playAndLeave(nr, TimeOfDay::NIGHT);
    }
    game().frames(500); // for the music to fade in
    nlohmann::json counts = drive::statsReport();
    // Adds the bytes in use from the ordinary heap to those in blocks that malloc mapped
    // separately.
    heapInUse.push_back(mallinfo2().uordblks + mallinfo2().hblkhd);
    // Resident memory can differ between equal rounds, so it is left out of the exact comparison,
    // and the heap is compared with some slack instead.
    counts.erase("rssKiB");
    counts.erase("peakRssKiB");
    return counts;
  };
  // The first round sets the measure and the second has to match it. Each call also appends one
  // heap size, so index 0 belongs to this round and index 1 to the next.
  const nlohmann::json settled = countsAfterARound();
  EXPECT_EQ(countsAfterARound(), settled);
  constexpr std::size_t slack = 64 * 1024;
  EXPECT_LE(heapInUse[1], heapInUse[0] + slack);
  std::cout << "heap in use: " << heapInUse[0] << " bytes, then " << heapInUse[1] << '\n';
  EXPECT_EQ(settled["timers"], 0);
  EXPECT_EQ(settled["tweens"], 0);
}

TEST(Replay, ASeedGivesTheSamePlayFrameForFrameDrawnOrNot) {
  const TempFolder drawnSaves;
  const TempFolder blindSaves;
  DriveProcess drawn(drawnSaves.path, {"--seed", "7", "--size", "320x180"});
  DriveProcess blind(blindSaves.path, {"--seed", "7", "--size", "320x180", "--no-draw"});
  for (const char* command : {"boot", "level 9 2", "start"}) {
    drawn(command);
    blind(command);
  }
  nlohmann::json state;
  for (int step = 0; step < 1500; ++step) {
    // The drawing process gets its command without being waited for, so both work on the frame at
    // once. Its answer must be read before the next step, or the answers would fall out of pace.
    drawn.writeLine("autoplay 1");
    state = blind("autoplay 1");
    ASSERT_EQ(nlohmann::json::parse(drawn.readLine().value()), state);
  }
  EXPECT_EQ(drawn("ui"), blind("ui"));
  EXPECT_GT(state["level"]["score"], 0);
}

} // namespace
} // namespace game

/*
 * Drives the engine with frames of chosen length and checks its two signals and the rates it
 * derives from them. A frame's length sets the rate, 1000 / milliseconds, and the factor relates
 * that to 50 frames a second.
 */
#include "game/EventCenter/EventCenterEngine.h"

#include "support/Frames.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(EventCenterEngine, ThePauseStopsOnlyTheGameSignal) {
  CallCounter game;
  CallCounter always;
  EventCenterEngine::instance().gameEnterFrame.add(game.callback());
  EventCenterEngine::instance().enterFrame.add(always.callback());

  runFrames(2);
  EventCenterEngine::GamePoused = true;
  runFrames(3);

  EXPECT_EQ(game.calls, 2);
  EXPECT_EQ(always.calls, 5);
}

TEST(EventCenterEngine, TheGameSignalGoesFirstAndBothSeeTheRateOfTheFrameBefore) {
  CallCounter owner;
  std::vector<std::string> seen;
  const auto readsTheRate = [&](std::string signal) {
    // The name is copied because the callback outlives the parameter; seen is shared by reference.
    return base::Callback<>{&owner, [&seen, signal] {
                              seen.push_back(signal + std::to_string(EventCenterEngine::Fps()));
                            }};
  };
  EventCenterEngine& clock = EventCenterEngine::instance();
  runFrames(1, 25);
  // Added first, yet it must be called second, so the order does not come from subscribing.
  clock.enterFrame.add(readsTheRate("always "));
  clock.gameEnterFrame.add(readsTheRate("game "));

  runFrames(1, 20);
  // During the 20 ms frame both still read 1000 / 25 = 40; the 50 shows only afterwards.
  EXPECT_THAT(seen, testing::ElementsAre("game 40", "always 40"));
  EXPECT_EQ(EventCenterEngine::Fps(), 50);
}

TEST(EventCenterEngine, TheFactorFollowsTheLastFrameWithinItsLimits) {
  struct Case {
    int milliseconds;
    int fps;
    double factor;
  };
  // Called for its effect alone: the engine has to exist before the frames it measures.
  EventCenterEngine::instance();
  // The factor is 50 / fps kept within 0.5 and 2: 200 gives 0.25, raised to 0.5. A rate of 0 gives
  // 2.
  for (const auto [milliseconds, fps, factor] :
       {Case{20, 50, 1}, {25, 40, 1.25}, {50, 20, 2}, {5, 200, 0.5}, {0, 0, 2}, {1001, 0, 2}}) {
    runFrames(1, milliseconds);
    EXPECT_EQ(EventCenterEngine::Fps(), fps) << milliseconds;
    EXPECT_EQ(EventCenterEngine::FpsFactor(), factor) << milliseconds;
  }
}

TEST(EventCenterEngine, TheAverageIsRenewedAfterEachBlockAndCutDown) {
  EventCenterEngine::instance();
  runFrames(1, 21);
  runFrames(499);
  EXPECT_EQ(EventCenterEngine::FpsAverage(), 50);
  // Frame 501 publishes the block of 500: 10001 ms in all, or 49.995 a second, cut to 49.
  runFrames(1);
  EXPECT_EQ(EventCenterEngine::FpsAverage(), 49);
  runFrames(501, 40);
  EXPECT_EQ(EventCenterEngine::FpsFactorAverage(), 2);
}

} // namespace
} // namespace game

#include "game/EventCenter/EventCenterEngine.h"

#include "support/Frames.h"

#include <gtest/gtest.h>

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

TEST(EventCenterEngine, TheFactorFollowsTheLastFrameWithinItsLimits) {
  struct Case {
    int milliseconds;
    int fps;
    double factor;
  };
  EventCenterEngine::instance();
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
  runFrames(1);
  EXPECT_EQ(EventCenterEngine::FpsAverage(), 49);
  runFrames(501, 40);
  EXPECT_EQ(EventCenterEngine::FpsFactorAverage(), 2);
}

} // namespace
} // namespace game

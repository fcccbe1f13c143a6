/*
 * Checks MyTimer against counted frames: which time counts towards a delay, and which timers still
 * fire when all are ended. The pause is a global flag, so each test clears it again before its
 * end.
 */
#include "game/Utils/MyTimer.h"

#include "game/EventCenter/EventCenterEngine.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A frame lasts 20 ms, so 1000 ms are 50 frames: 20 before the pause, then 29 and 1 after it. The
// two stretches of 100 frames do not count.
TEST(MyTimer, CountsNeitherPausedNorStoppedTimeAndFiresOnce) {
  CallCounter fired;
  const auto timer = MyTimer::after(1000, fired.callback());
  runFrames(20);

  EventCenterEngine::GamePoused = true;
  runFrames(100);
  EventCenterEngine::GamePoused = false;
  timer->stop();
  runFrames(100);
  timer->start();

  runFrames(29);
  EXPECT_EQ(fired.calls, 0);
  runFrames(1);
  EXPECT_EQ(fired.calls, 1);

  timer->start();
  runFrames(2);
  EXPECT_EQ(fired.calls, 1);
}

// Ending happens during the pause, so firing waits for its end. A timer stopped, terminated or
// left without its listener by then does not fire.
TEST(MyTimer, EndingAllFiresThoseStillWantedAfterThePause) {
  CallCounter wanted;
  CallCounter unwanted;
  CallCounter disposed;
  MyTimer::after(60000, wanted.callback());
  MyTimer::after(60000, disposed.callback());
  const auto terminated = MyTimer::after(60000, unwanted.callback());
  MyTimer::after(60000, unwanted.callback())->stop();

  EventCenterEngine::GamePoused = true;
  MyTimer::EndAllTimers();
  terminated->terminate();
  disposed.dispose();
  runFrames(3);
  EXPECT_EQ(wanted.calls, 0);
  EXPECT_EQ(MyTimer::runningCount(), 1);

  EventCenterEngine::GamePoused = false;
  runFrames(1);
  EXPECT_EQ(wanted.calls, 1);
  EXPECT_EQ(unwanted.calls + disposed.calls, 0);
  EXPECT_EQ(MyTimer::runningCount(), 0);
}

} // namespace
} // namespace game

/*
 * Sends the frame signals and then measures the rate, so listeners see the rate as it stood after
 * the previous frame.
 */
#include "game/EventCenter/EventCenterEngine.h"

#include "runtime/Clock.h"

#include <algorithm>

namespace game {
namespace {

constexpr int blockSize = 500;
constexpr double minFactor = 0.5;
constexpr double maxFactor = 2;

/// A rate of 0 counts as 1, the slowest that can be measured.
double factorFor(int rate) {
  return static_cast<double>(EventCenterEngine::ConstFps) / std::max(rate, 1);
}

} // namespace

EventCenterEngine& EventCenterEngine::instance() {
  static EventCenterEngine clock;
  return clock;
}

double EventCenterEngine::FpsFactor() {
  // A 16 ms frame gives 1000 / 16 = 62, cut to a whole number, and a factor of 50 / 62, about
  // 0.81.
  return std::clamp(factorFor(Fps()), minFactor, maxFactor);
}

double EventCenterEngine::FpsFactorAverage() {
  return factorFor(FpsAverage());
}

void EventCenterEngine::tick() {
  if (!GamePoused) {
    gameEnterFrame.dispatch();
  }
  enterFrame.dispatch();
  measureRate();
}

void EventCenterEngine::measureRate() {
  const std::int64_t now = runtime::milliseconds();
  const std::int64_t interval = now - _lastTimestamp;
  _lastTimestamp = now;
  _fps = interval > 0 ? static_cast<int>(1000 / interval) : 0;

  // After 500 frames have been added up, the next one closes the block, and its own rate goes into
  // no mean.
  if (_blockCount < blockSize) {
    _blockSum += _fps;
    ++_blockCount;
  } else {
    _fpsAverage = _blockSum / blockSize;
    _blockSum = 0;
    _blockCount = 0;
  }
}

} // namespace game

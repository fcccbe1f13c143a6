#pragma once

#include "base/Signal.h"
#include "game/MainLoop.h"

#include <cstdint>

namespace game {

/// The frame clock: sends the two frame signals and measures the frame rate.
class EventCenterEngine final : public MainLoop {
public:
  /// The frame rate for which the game is tuned.
  static constexpr int ConstFps = 50;

  static EventCenterEngine& instance();

  /// First in every frame, unless the game is paused: level logic, enemies, hits, effects.
  base::Signal<> gameEnterFrame;
  /// Second in every frame, paused or not: timers and the render step.
  base::Signal<> enterFrame;

  static inline bool GamePoused = false;

  /// The rate of the previous frame; 0 when that took no time or more than a second.
  static int Fps() { return instance()._fps; }
  /// The mean rate of the last complete block of 500 frames.
  static int FpsAverage() { return instance()._fpsAverage; }
  /// Scales a per-frame step so that it keeps its speed between 25 and 100 frames a second.
  static double FpsFactor();
  /// The same from the mean rate, without limits.
  static double FpsFactorAverage();

private:
  EventCenterEngine() = default;

  void tick() override;
  void measureRate();

  int _fps = 0;
  int _fpsAverage = ConstFps;
  int _blockSum = 0;
  int _blockCount = 0;
  std::int64_t _lastTimestamp = 0;
};

} // namespace game

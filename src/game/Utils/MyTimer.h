#pragma once

#include "base/Callback.h"

#include <cstdint>

namespace game {

/// A one-shot countdown in milliseconds that stands still while the game is paused.
///
/// Make it with `base::make`. A running timer keeps itself alive, and ends without firing when the
/// owner of its callback is disposed or gone.
class MyTimer : public base::Object {
public:
  explicit MyTimer(double delay, base::Callback<> onComplete = {});

  /// A timer that is already running.
  static base::Ref<MyTimer> after(double delay, base::Callback<> onComplete);

  /// Starts the countdown, or continues it after `stop`. It never fires inside this call.
  void start();
  void stop();
  /// Cancels the timer for good.
  void terminate();
  void dispose() override;

  /// Makes every running timer fire in the next frame in which the game is not paused.
  static void EndAllTimers();
  static std::size_t runningCount();

protected:
  virtual void timerComplete();

private:
  void step();

  double _remaining;
  base::Callback<> _onComplete;
  bool _hasCallback;
  std::int64_t _lastFrameTime = 0;
};

} // namespace game

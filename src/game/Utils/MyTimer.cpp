/*
 * Counts down by the milliseconds that pass between enterFrame signals and calls back once.
 * start() subscribes step() and puts a reference into `running`, which keeps the timer alive;
 * stop() undoes both, and timerComplete() ends through terminate().
 */
#include "game/Utils/MyTimer.h"

#include "game/EventCenter/EventCenterEngine.h"
#include "game/Utils/VectorUtils.h"
#include "runtime/Clock.h"

#include <vector>

namespace game {
namespace {

std::vector<base::Ref<MyTimer>> running;

} // namespace

MyTimer::MyTimer(double delay, base::Callback<> onComplete)
    : _remaining(delay), _onComplete(std::move(onComplete)), _hasCallback(_onComplete) {}

base::Ref<MyTimer> MyTimer::after(double delay, base::Callback<> onComplete) {
  auto timer = base::make<MyTimer>(delay, std::move(onComplete));
  timer->start();
  return timer;
}

void MyTimer::start() {
  EventCenterEngine::instance().enterFrame.add({this, &MyTimer::step});
  VectorUtils::addOnce(running, base::share(this));
  _lastFrameTime = runtime::milliseconds();
}

void MyTimer::stop() {
  // `running` may hold the last reference, so this one keeps the object alive until the function
  // returns.
  const auto self = base::share(this);
  EventCenterEngine::instance().enterFrame.remove({this, &MyTimer::step});
  std::erase(running, self);
}

void MyTimer::terminate() {
  _onComplete = {};
  stop();
}

void MyTimer::dispose() {
  Object::dispose();
  terminate();
}

void MyTimer::EndAllTimers() {
  for (const auto& timer : running) {
    timer->_remaining = -1;
  }
}

std::size_t MyTimer::runningCount() {
  return running.size();
}

void MyTimer::timerComplete() {
  _onComplete();
  terminate();
}

void MyTimer::step() {
  // A timer made without a callback counts on; one whose callback has since become empty stops
  // unfired.
  if (_hasCallback && !_onComplete) {
    stop();
    return;
  }
  const std::int64_t now = runtime::milliseconds();
  const auto elapsed = static_cast<double>(now - _lastFrameTime);
  // Updated even while paused, so the pause is not subtracted on resuming.
  _lastFrameTime = now;
  if (EventCenterEngine::GamePoused) {
    return;
  }
  _remaining -= elapsed;
  if (_remaining <= 0) {
    timerComplete();
  }
}

} // namespace game

/*
 * Plays tweens in four groups that live as long as the program, a tween being in one group at
 * most. A group's list and the tween's `_group` pointer change together, and that pointer tells a
 * pass over a copy of the list which tweens still belong. Each step moves the tweens first and
 * then checks the idle waiters, which therefore judge the state that the step has left. A paused
 * group does neither.
 */
#include "ui/AnimationGroup.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ui {
namespace {

/// Completions that still add tweens after this many rounds of ending form an endless animation.
constexpr int maxEndingRounds = 1000;

std::array<AnimationGroup, 4>& groups() {
  static std::array<AnimationGroup, 4> all;
  return all;
}

} // namespace

AnimationGroup::~AnimationGroup() {
  for (const auto& tween : _tweens) {
    // Tweens that others still hold must not point to a group that is gone.
    tween->_group = nullptr;
  }
}

void AnimationGroup::add(const base::Ref<Tween>& tween) {
  if (!tween || tween->_group == this) {
    return;
  }
  // Comes first, while `_group` still names the old group.
  tween->leaveGroup();
  tween->_group = this;
  tween->_elapsed = 0;
  tween->_started = false;
  _tweens.push_back(tween);
}

void AnimationGroup::remove(const base::Ref<Tween>& tween) {
  if (tween && tween->_group == this) {
    tween->_group = nullptr;
    _tweens.erase(std::ranges::find(_tweens, tween));
  }
}

template <class Action> void AnimationGroup::forEachTween(Action action) {
  // The copy keeps the tweens alive and the loop valid while callbacks edit `_tweens`.
  for (const auto& tween : std::vector(_tweens)) {
    if (tween->_group == this) {
      action(*tween);
    }
  }
}

void AnimationGroup::advance(double seconds) {
  if (!_paused) {
    forEachTween([seconds](Tween& tween) { tween.advance(seconds); });
    callIdleWaiters();
  }
}

void AnimationGroup::end() {
  for (int round = 0; round < maxEndingRounds && !_tweens.empty(); ++round) {
    forEachTween([](Tween& tween) { tween.finish(); });
  }
  // What an endless chain still holds after the last round leaves unfinished.
  forEachTween([](Tween& tween) { tween.leaveGroup(); });
}

void AnimationGroup::whenIdle(base::Callback<> callback) {
  // Weak references, so that waiting keeps no tween alive. Tweens added later are not awaited.
  _idleWaiters.push_back({std::move(callback), {_tweens.begin(), _tweens.end()}});
}

void AnimationGroup::callIdleWaiters() {
  const auto holdsUp = [this](const base::Weak<Tween>& tween) {
    // With a delay of 0 a tween holds waiters up from the start, as 0 >= 0; with a delay of 2 it
    // does so once `_elapsed` reaches 2.
    return tween && tween->_group == this && !tween->backAndForth &&
           tween->_elapsed >= tween->delay;
  };
  // The list is taken out first, so a waiter that a callback adds goes into the emptied member and
  // is first checked in a later step.
  for (IdleWaiter& waiter : std::exchange(_idleWaiters, {})) {
    if (std::ranges::any_of(waiter.awaited, holdsUp)) {
      _idleWaiters.push_back(std::move(waiter));
    } else {
      waiter.callback();
    }
  }
}

std::size_t AnimationGroup::size() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(_tweens, [](const auto& tween) { return tween->alive(); }));
}

AnimationGroup& menuAnimations() {
  return groups()[0];
}

AnimationGroup& gameAnimations() {
  return groups()[1];
}

AnimationGroup& hammerAnimations() {
  return groups()[2];
}

AnimationGroup& musicAnimations() {
  return groups()[3];
}

void advanceAnimations(double seconds) {
  for (AnimationGroup& group : groups()) {
    group.advance(seconds);
  }
}

std::size_t liveTweenCount() {
  std::size_t count = 0;
  for (const AnimationGroup& group : groups()) {
    count += group.size();
  }
  return count;
}

} // namespace ui

#pragma once

#include "ui/Tween.h"

namespace ui {

/// Runs tweens in the order in which they were added. Their callbacks may add and remove tweens
/// freely; one that is added during a step is first moved by the next.
class AnimationGroup {
public:
  AnimationGroup() = default;
  AnimationGroup(const AnimationGroup&) = delete;
  AnimationGroup& operator=(const AnimationGroup&) = delete;
  ~AnimationGroup();

  /// Plays the tween from its beginning. Does nothing for null, or for a tween that is here
  /// already.
  void add(const base::Ref<Tween>& tween);
  /// Takes the tween off as it is, calling nothing. Does nothing for one that is not here.
  void remove(const base::Ref<Tween>& tween);

  void pause() { _paused = true; }
  void resume() { _paused = false; }
  bool paused() const { return _paused; }

  void advance(double seconds);
  /// Finishes every tween at once, then whatever the completions add, until the group is empty.
  void end();

  /// Calls back once, from a later step, when the tweens that run now are over. Endless ones are
  /// not waited for, nor is one whose delay has yet to run out.
  void whenIdle(base::Callback<> callback);

  /// The tweens whose target and owner are both alive.
  std::size_t size() const;

private:
  struct IdleWaiter {
    base::Callback<> callback;
    std::vector<base::Weak<Tween>> awaited;
  };

  template <class Action> void forEachTween(Action action);
  void callIdleWaiters();

  std::vector<base::Ref<Tween>> _tweens;
  std::vector<IdleWaiter> _idleWaiters;
  bool _paused = false;
};

/// Pages and windows. It keeps running while the game is paused.
AnimationGroup& menuAnimations();
/// Whatever belongs to the running level.
AnimationGroup& gameAnimations();
/// The heroine's swings, jumps and moods.
AnimationGroup& hammerAnimations();
/// Volume fades.
AnimationGroup& musicAnimations();

/// Advances all four groups; the stage does this once a frame.
void advanceAnimations(double seconds);
/// The tweens of all four groups.
std::size_t liveTweenCount();

} // namespace ui

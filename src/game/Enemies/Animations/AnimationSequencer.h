#pragma once

#include "game/Enemies/Animations/AnimationBase.h"

namespace game {

/// An animation that runs one child at a time and passes the child's hits up.
///
/// A child that is set in `onBegin` takes its first step in that frame; one that is set by a
/// callback of the child before it, in the next.
class AnimationSequencer : public AnimationBase {
public:
  /// Resets the child and lets go of it.
  void Reset() override;

protected:
  /// Resets the child and runs `animation` in its place. Its hits are passed up before any callback
  /// that is added to it afterwards sees them.
  void play(const base::Ref<AnimationBase>& animation, const base::Callback<>& onComplete);
  /// The same, and the sequencer ends when `animation` does.
  void endWith(const base::Ref<AnimationBase>& animation);
  /// The sequencer completes in this frame.
  void stop() { _isAnimating = false; }

private:
  bool animate() final;

  base::Ref<AnimationBase> _currentAnimation;
  bool _isAnimating = true;
};

} // namespace game

/*
 * Runs one child animation inside another. The child's completion callback either sets the next
 * child or calls stop, which animate then reports.
 */
#include "game/Enemies/Animations/AnimationSequencer.h"

#include <utility>

namespace game {

void AnimationSequencer::play(const base::Ref<AnimationBase>& animation,
                              const base::Callback<>& onComplete) {
  // Named by class so that an override does not run: RocketMoveSequence::Reset would silence the
  // motor each time a child is set.
  AnimationSequencer::Reset();
  _currentAnimation = animation;
  animation->AddOnComplete(onComplete);
  animation->AddOnHit({this, &AnimationSequencer::TriggerOnHit});
}

void AnimationSequencer::endWith(const base::Ref<AnimationBase>& animation) {
  play(animation, {this, &AnimationSequencer::stop});
}

bool AnimationSequencer::animate() {
  if (_currentAnimation) {
    _currentAnimation->NextFrame();
  }
  // Read after the child's step, since that step may have called stop.
  return _isAnimating;
}

void AnimationSequencer::Reset() {
  // The member is emptied first, so a second Reset finds no child.
  if (const auto child = std::exchange(_currentAnimation, nullptr)) {
    child->Reset();
  }
}

} // namespace game

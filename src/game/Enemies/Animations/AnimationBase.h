#pragma once

#include "base/Signal.h"

namespace game {

class EnemyBase;
class Hit;

/// Something that an enemy or a worn item does over several game frames, by a fixed amount in each.
///
/// Make animations with `base::make`. What is animated owns its animation, and so outlives it.
class AnimationBase : public base::Object {
public:
  using HitCallback = base::Callback<Hit&>;

  void AddOnComplete(const base::Callback<>& callback) { _onComplete.add(callback); }
  void RemoveOnComplete(const base::Callback<>& callback) { _onComplete.remove(callback); }
  void AddOnHit(const HitCallback& callback) { _onHit.add(callback); }
  void RemoveOnHit(const HitCallback& callback) { _onHit.remove(callback); }

  /// One step. After the last come the completion callbacks and then `Reset`. A callback may
  /// replace the animation.
  void NextFrame();

  /// Lets go of what the animation holds. It runs on completion, when a sequencer replaces the
  /// animation and when the enemy is reset, so often more than once.
  virtual void Reset() {}

  /// Of this animation alone: a sequencer does not answer for its child.
  bool TargetIsOnTheGround() const { return _targetIsOnTheGround; }

protected:
  /// Runs once, before the first step and in the same frame.
  virtual void onBegin() {}
  /// False in the frame in which the animation ends.
  virtual bool animate() = 0;

  /// Reports the first live hit that reaches the enemy, if there is one.
  void checkHit(EnemyBase& enemy);
  void TriggerOnHit(Hit& hit) { _onHit.dispatch(hit); }

  bool _targetIsOnTheGround = true;

private:
  base::Signal<> _onComplete;
  base::Signal<Hit&> _onHit;
  bool _begun = false;
};

} // namespace game

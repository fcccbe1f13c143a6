#pragma once

#include "game/Enemies/Animations/AnimationSequencer.h"

namespace game {

class Malpa;

/// An enemy's top animation: it runs the enemy's movement and decides what a hit does to it. The
/// enemy leaves the level when it completes.
class MovementSequencer : public AnimationSequencer {
protected:
  explicit MovementSequencer(Malpa& monkey) : _monkey(monkey) {}

  /// A hit has reached the moving enemy, and its extras have reacted. It dies, unless overridden.
  virtual void onHit(Hit& hit) { die(hit); }

  /// Moves on until the path runs out or a hit comes.
  void move(const base::Ref<AnimationBase>& movement);
  void walk();
  /// After a knock-back.
  void walkOn();
  /// Leaves the rest of the path to another sequencer.
  void handOver(const base::Ref<AnimationSequencer>& next);
  void die(Hit& hit);

  /// Whether the hit kills even an enemy that others only knock back.
  bool isDeadly(Hit& hit) const;

  Malpa& _monkey;
};

} // namespace game

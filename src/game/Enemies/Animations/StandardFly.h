#pragma once

#include "game/Enemies/Animations/MovementSequencer.h"

namespace game {

/// A descent by parachute, out of every hit's reach, and then another sequencer.
class StandardFly final : public MovementSequencer {
public:
  /// Lifts the enemy to its starting height at once.
  StandardFly(Malpa& monkey, base::Ref<AnimationSequencer> nextSequence);

private:
  void onBegin() override;

  base::Ref<AnimationSequencer> _nextSequenceObj;
};

} // namespace game

#pragma once

#include "game/Enemies/Animations/MovementSequencer.h"

namespace game {

/// A ride ("jazda") on an electric bike.
class StandardJazda final : public MovementSequencer {
public:
  /// A rider with a `nextSequence` goes on by it once knocked off; one without dies of any hit.
  explicit StandardJazda(Malpa& monkey, base::Ref<AnimationSequencer> nextSequence = nullptr)
      : MovementSequencer(monkey), _nextSequenceObj(std::move(nextSequence)) {}

private:
  void onBegin() override;
  void onHit(Hit& hit) override;

  base::Ref<AnimationSequencer> _nextSequenceObj;
};

} // namespace game

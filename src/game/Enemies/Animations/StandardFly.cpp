/*
 * Brings an enemy in from 1000 units up. The constructor lifts it and sets its idle pose, onBegin
 * plays the descent, and the descent's end hands control to the next sequencer.
 */
#include "game/Enemies/Animations/StandardFly.h"

#include "game/Enemies/Animations/FlyAnimation.h"
#include "game/Enemies/Malpa.h"

namespace game {

StandardFly::StandardFly(Malpa& monkey, base::Ref<AnimationSequencer> nextSequence)
    : MovementSequencer(monkey), _nextSequenceObj(std::move(nextSequence)) {
  constexpr double startHeight = 1000;
  monkey.setY(startHeight);
  monkey.model.animator().playIdle();
}

void StandardFly::onBegin() {
  play(base::make<FlyAnimation>(_monkey), {this, [this] { handOver(_nextSequenceObj); }});
}

} // namespace game

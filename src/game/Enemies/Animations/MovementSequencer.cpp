/*
 * Sets the children of an enemy's top animation: its movement, its death or a sequencer that takes
 * over.
 */
#include "game/Enemies/Animations/MovementSequencer.h"

#include "game/Enemies/Animations/ChodzenieAnimation.h"
#include "game/Enemies/Animations/DieAnimationSequencer.h"
#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Hits/Hit.h"

namespace game {

void MovementSequencer::move(const base::Ref<AnimationBase>& movement) {
  endWith(movement);
  // Added after endWith, so that the hit has been passed up before onHit can replace the movement.
  movement->AddOnHit({this, &MovementSequencer::onHit});
}

void MovementSequencer::walk() {
  move(base::make<ChodzenieAnimation>(_monkey));
}

void MovementSequencer::walkOn() {
  // The throw has taken the enemy away from where its path step left it.
  _monkey.PathIsDirty();
  walk();
}

void MovementSequencer::handOver(const base::Ref<AnimationSequencer>& next) {
  _monkey.PathIsDirty();
  // onHit is not added here, so from now on the next sequencer decides what a hit does.
  endWith(next);
}

void MovementSequencer::die(Hit& hit) {
  endWith(hit.getDieAnimator(_monkey));
}

bool MovementSequencer::isDeadly(Hit& hit) const {
  return hit.isSmash(_monkey) || hit.forceKill();
}

} // namespace game

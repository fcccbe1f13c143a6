/*
 * Answers a whirl's hit by ending the sequence with an animation that works on the same whirl as
 * the hit.
 */
#include "game/Enemies/Animations/WhirlDie.h"

#include "game/Enemies/Animations/WhirlDieAnimation.h"
#include "game/MlotekPackage/Hits/WhirlHit.h"

namespace game {

WhirlDie::WhirlDie(scene::Node& object, const base::Ref<WhirlHit>& hit)
    : DieAnimationSequencer(hit), _object(object), _whirl(*hit) {}

void WhirlDie::onBegin() {
  endWith(base::make<WhirlDieAnimation>(_object, base::share(&_whirl)));
}

} // namespace game

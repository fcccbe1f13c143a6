/*
 * Plays a deadly throw and then, for all but rockets, a fade.
 */
#include "game/Enemies/Animations/JumpDie.h"

#include "game/Enemies/Animations/OdskokAnimation.h"
#include "game/Enemies/Animations/WhiteFade.h"
#include "game/Enemies/Malpa.h"

namespace game {

void JumpDie::onBegin() {
  play(base::make<OdskokAnimation>(_monkey, HitObject(), /*isDie=*/true), {this, &JumpDie::landed});
}

void JumpDie::landed() {
  if (_monkey.model.isRocketModel()) {
    // Called from within the child's last step, so the sequencer completes in the frame of the
    // landing.
    stop();
  } else {
    endWith(base::make<StandardDie>(_monkey.model));
  }
}

} // namespace game

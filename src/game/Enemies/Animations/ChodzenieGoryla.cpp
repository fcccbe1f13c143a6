/*
 * Answers a hit on a walking gorilla with its death or with a knock-back, after which it walks on.
 */
#include "game/Enemies/Animations/ChodzenieGoryla.h"

#include "game/Enemies/Animations/OdskokAnimation.h"

namespace game {

void ChodzenieGoryla::onHit(Hit& hit) {
  if (isDeadly(hit)) {
    die(hit);
  } else {
    // A gorilla's knock-back ends on landing, without a daze, so walkOn has no later hit to look
    // for.
    play(base::make<OdskokAnimation>(_monkey, hit), {this, &ChodzenieGoryla::walkOn});
  }
}

} // namespace game

/*
 * Lets an enemy with a helmet survive a set number of hits, each of which knocks it back.
 */
#include "game/Enemies/Animations/StandardChodzenieArmored.h"

#include "game/Enemies/Animations/OdskokAnimation.h"
#include "game/Enemies/Extras/Helmet.h"
#include "game/Enemies/Malpa.h"

namespace game {

StandardChodzenieArmored::StandardChodzenieArmored(Malpa& monkey, unsigned maxHitNumber)
    : MovementSequencer(monkey), _armorNumber(maxHitNumber) {
  monkey.addItem(base::make<Helmet>());
}

void StandardChodzenieArmored::onHit(Hit& hit) {
  // With an armour number of 2, the next hit kills once two have been counted. A deadly hit kills
  // at any count.
  if (isDeadly(hit) || _hitNumber >= _armorNumber) {
    die(hit);
    return;
  }
  ++_hitNumber;
  const auto knockBack = base::make<OdskokAnimation>(_monkey, hit);
  // Kept so that knockBackEnded can ask it about a hit during the daze.
  _knockBack = knockBack;
  play(knockBack, {this, &StandardChodzenieArmored::knockBackEnded});
}

void StandardChodzenieArmored::knockBackEnded() {
  if (const auto& hit = _knockBack->hitWhileLying()) {
    // Such a hit kills whatever armour is left.
    die(*hit);
  } else {
    walkOn();
  }
}

} // namespace game

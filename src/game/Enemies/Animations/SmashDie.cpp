/*
 * Plays the smash, given the hit's strength in percent, and then the fade.
 */
#include "game/Enemies/Animations/SmashDie.h"

#include "game/Enemies/Animations/StandardSmash.h"
#include "game/Enemies/Animations/WhiteFade.h"
#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Hits/Hit.h"

namespace game {

void SmashDie::onBegin() {
  play(base::make<StandardSmash>(_monkey, HitObject().StrengthPercent()), {this, &SmashDie::fade});
}

void SmashDie::fade() {
  // With play instead of endWith, nothing would call stop and the sequencer would never complete.
  endWith(base::make<StandardDie>(_monkey.model));
}

} // namespace game

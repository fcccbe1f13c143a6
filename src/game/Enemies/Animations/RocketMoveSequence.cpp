/*
 * Runs a rocket's flight and settles what its end brings. The outcome starts as a spell, a hit
 * changes it, and ThrowSpell carries it out on completion. After a hit, completion waits for the
 * death animation, so a blast goes off where the body has come down. A Reset without completion
 * brings neither spell nor blast.
 */
#include "game/Enemies/Animations/RocketMoveSequence.h"

#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/Animations/RocketAnimation.h"
#include "game/Enemies/EnemiesSpells/SpellBase.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Enemies/Malpa.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MlotekPackage/Hits/StandardHit.h"
#include "game/Music/SoundSlot.h"

namespace game {
namespace {

constexpr double motorVolume = 0.3;

// The blast is a hit like the hammer's, and as deadly to the enemies around it.
constexpr int blastStrength = 60;
constexpr unsigned blastLevel = 4;
constexpr double blastPercent = 100;

// Shared by all rockets.
SoundSlot motorSound;
SoundSlot explosionSound;

} // namespace

RocketMoveSequence::RocketMoveSequence(Malpa& monkey) : MovementSequencer(monkey) {
  AddOnComplete({this, &RocketMoveSequence::ThrowSpell});
}

void RocketMoveSequence::onBegin() {
  if (GameSound* sound = motorSound.playIfFree("/music/inne/rocket/1.mp3", motorVolume, true)) {
    sound->setTarget3d(&_monkey);
  }
  // Chosen before the flight, since the rocket shows the spell's colour on its way. ThrowSpell
  // relies on this pointer being set.
  _spell = &SpellFactory::GetRandomSpell();
  _monkey.model.setRocketColor(_spell->Color());
  _spell->loadImage();
  move(base::make<RocketAnimation>(_monkey));
}

void RocketMoveSequence::onHit(Hit& hit) {
  die(hit);
  // Comes once at most, because die has replaced the movement that reports to onHit.
  _ending = hit.forceKill() ? Ending::Nothing : Ending::Explosion;
}

void RocketMoveSequence::ThrowSpell() const {
  if (_ending == Ending::Spell) {
    SpellFactory::ThrowSpell(*_spell);
  } else if (_ending == Ending::Explosion) {
    explode();
  }
}

void RocketMoveSequence::explode() const {
  const base::Vec3 place = _monkey.scenePosition();
  levelPage::Boom();
  // The blast goes through the same hits as the hammer, so other enemies find it in their own
  // checkHit.
  Hit::launch<StandardHit>(blastStrength, place, blastLevel, blastPercent, false);
  EfektyFactory::Explode(place);
  explosionSound.playIfFree("/music/inne/wybuch.mp3", 1, true);
}

void RocketMoveSequence::Reset() {
  MovementSequencer::Reset();
  // Not reached when a child is replaced, so the motor runs on through the death throw.
  motorSound.stop();
}

} // namespace game

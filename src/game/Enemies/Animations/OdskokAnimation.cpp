/*
 * Throws an enemy along a trajectory and then, for a monkey that survives, keeps it dazed on the
 * ground. animate calls fly until land sets _targetIsOnTheGround, and lie from then on. Hits are
 * looked for only in lie, so an enemy in the air can't be struck again. The whistle is one slot
 * for all flights, and its owner field tells which flight may change or stop it.
 */
#include "game/Enemies/Animations/OdskokAnimation.h"

#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Music/SoundSlot.h"

namespace game {
namespace {

/// A gorilla is thrown this share of a monkey's way.
constexpr double gorillaPush = 0.8;

constexpr double scoreCounterFull = 10;
constexpr double scoreCounterGain = 0.01;

constexpr int framesPerRocketStar = 10;
constexpr double rocketStarRadius = 10;
constexpr double landingDustRadius = 15;
constexpr unsigned landingPuffs = 5;

constexpr const char* risingWhistle = "/music/inne/fly/up.mp3";
constexpr const char* fallingWhistle = "/music/inne/fly/down.mp3";

/// Shared by all flights. Only the one that started a sound may change it.
SoundSlot whistle;

} // namespace

OdskokAnimation::OdskokAnimation(Malpa& monkey, const Hit& hit, bool isDie)
    : _monkey(monkey), _isDie(isDie), _trajectory{hit.GetHitMoveVector(monkey) *
                                                  (monkey.isGorilla() ? gorillaPush : 1)} {
  if (isDie) {
    // Faces the hit first and then turns half round, so the order of the two calls matters.
    monkey.lookAt(hit.scenePosition());
    monkey.yaw(180);
  }
}

void OdskokAnimation::onBegin() {
  if (_isDie) {
    _monkey.model.animator().playHit();
  }
  _targetIsOnTheGround = false;
}

bool OdskokAnimation::animate() {
  return _targetIsOnTheGround ? lie() : fly();
}

bool OdskokAnimation::fly() {
  keepWhistling();
  _trajectory.move(_monkey);
  if (_phase == Phase::Rising && _trajectory.push.y < 0) {
    _phase = Phase::Falling;
    // A flight that found the whistle in use leaves it as it is.
    if (ownsWhistle()) {
      playWhistle(fallingWhistle, 1, false);
    }
  }
  if (_isDie) {
    tumble();
    score();
  } else if (_monkey.AtakPhase()) {
    _monkey.lookAt(Mlotek::Position());
  }
  // land runs only once the enemy is below the ground, and its answer then decides whether the
  // animation goes on.
  return _monkey.y() >= _monkey.groundY() || land();
}

void OdskokAnimation::tumble() {
  if (!_monkey.model.isRocketModel()) {
    _monkey.setRotationX(_trajectory.push.y / 10);
    return;
  }
  _monkey.setRotationX(_monkey.y() / 60);
  if (++_starCounter % framesPerRocketStar == 0) {
    EfektyFactory::Star(_monkey.scenePosition(), rocketStarRadius, 1);
  }
}

void OdskokAnimation::score() {
  // The step starts at 0.5 and gains 0.01 a frame, so the counter first passes 10 in frame 18, at
  // 10.53. It restarts from 0 with a step of 0.68, and the second label comes 14 frames later.
  _scoreCounter += _scoreCounterStep;
  _scoreCounterStep += scoreCounterGain;
  if (_scoreCounter > scoreCounterFull) {
    _scoreCounter = 0;
    showFlightScore(_monkey, ++_labels);
  }
}

bool OdskokAnimation::land() {
  _targetIsOnTheGround = true;
  _monkey.setY(_monkey.groundY());
  EfektyFactory::DustCircle(_monkey.position(), landingDustRadius, landingPuffs);
  _monkey.playFallen();
  stopWhistle();
  // These end here; for the others the daze begins, and lie takes over in the next frame.
  if (_isDie || _monkey.isGorilla()) {
    return false;
  }
  _phase = Phase::Lying;
  _monkey.model.animator().playFallen({this, &OdskokAnimation::recover});
  // Added only now, as the callback is meant for the daze alone.
  AddOnHit({this, &OdskokAnimation::onHitWhileLying});
  return true;
}

// A hit ends the knock-back in the frame after it, and is not asked for again.
bool OdskokAnimation::lie() {
  if (_hitWhileLying) {
    return false;
  }
  checkHit(_monkey);
  // In the frame of a hit this is true whatever the phase, so a hit in the frame in which the daze
  // runs out still counts.
  return _hitWhileLying || _phase == Phase::Lying;
}

void OdskokAnimation::onHitWhileLying(Hit& hit) {
  // Shares ownership, because the hit is read through hitWhileLying only after this animation
  // completes.
  _hitWhileLying = base::share(&hit);
  // Left to run out, the daze would end by standing the dead body up.
  _monkey.model.animator().RemoveAnimation();
}

void OdskokAnimation::recover() {
  // The flight has moved the enemy, so its path is marked before it goes on. The phase then lets
  // lie end the animation.
  _monkey.PathIsDirty();
  _phase = Phase::Recovered;
}

void OdskokAnimation::Reset() {
  stopWhistle();
}

void OdskokAnimation::keepWhistling() {
  // Checked in each frame of the flight, so a flight that began in silence gets a sound as soon as
  // the slot is empty, to suit its phase.
  if (!whistle.sound()) {
    playWhistle(_phase == Phase::Rising ? risingWhistle : fallingWhistle, 0.5, true);
  }
}

void OdskokAnimation::playWhistle(const char* path, double volume, bool pausable) {
  if (GameSound* sound = whistle.playInstead(path, volume, pausable)) {
    sound->owner = this;
  }
}

bool OdskokAnimation::ownsWhistle() const {
  return whistle.sound() && whistle.sound()->owner.get() == this;
}

void OdskokAnimation::stopWhistle() const {
  // Runs on landing and again on Reset, by which time another flight may own the sound.
  if (ownsWhistle()) {
    whistle.stop();
  }
}

} // namespace game

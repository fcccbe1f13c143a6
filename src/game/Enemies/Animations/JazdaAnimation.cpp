/*
 * Moves an enemy along its path on a bike, with puffs of dust and a motor sound that all riders
 * share. The bike is there from construction to the first Reset, and the same Reset frees the
 * motor for others.
 */
#include "game/Enemies/Animations/JazdaAnimation.h"

#include "game/Constants/Consts.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/Extras/ElectricBike.h"
#include "game/Enemies/Malpa.h"
#include "game/Music/SoundSlot.h"

#include <utility>

namespace game {
namespace {

constexpr int dustIteratorMaxCount = 20;
constexpr double puffRadius = 10;
constexpr double motorVolume = 0.5;

/// Shared by all riders. Once the motor has sounded, it is not started again until a ride ends,
/// even after it has finished.
SoundSlot bikeSound;
bool motorTaken = false;

} // namespace

JazdaAnimation::JazdaAnimation(Malpa& monkey) : _monkey(monkey), _bike(base::make<ElectricBike>()) {
  monkey.lookAtPathPoint = true;
  monkey.addItem(_bike);
}

void JazdaAnimation::onBegin() {
  soundMotorUnlessTaken();
  _monkey.model.animator().playIdle();
}

bool JazdaAnimation::animate() {
  const auto step = _monkey.MoveVector();
  if (!step) {
    return false;
  }
  // Asked in each frame, so that when the ride that held the motor ends, one that is still going
  // takes it over.
  soundMotorUnlessTaken();
  // Puffs in frames 20, 40 and so on, at the place the bike is about to leave.
  if (++_dustIterator % dustIteratorMaxCount == 0) {
    EfektyFactory::Dust(_monkey.position(), puffRadius, 1);
  }
  _monkey.setPosition(_monkey.position() - *step);
  // Overrides the height from the path step: the rider sits above the ground by an amount that
  // grows with its scale.
  _monkey.setY(_monkey.groundY() + Consts::ROWER_HEIGH * _monkey.scaleX());
  checkHit(_monkey);
  return true;
}

void JazdaAnimation::soundMotorUnlessTaken() const {
  if (motorTaken) {
    return;
  }
  // If no sound comes back, the flag stays false and the next frame tries again.
  if (GameSound* sound = bikeSound.playIfFree("/music/inne/motor.mp3", motorVolume, true)) {
    sound->setTarget3d(&_monkey);
    motorTaken = true;
  }
}

void JazdaAnimation::Reset() {
  // A repeated Reset must do nothing, or it would cut off the motor of another rider.
  if (const auto bike = std::exchange(_bike, nullptr)) {
    _monkey.lookAtPathPoint = false;
    _monkey.removeItem(*bike);
    bikeSound.stop();
    motorTaken = false;
  }
}

} // namespace game

/*
 * Lowers an enemy under a parachute until it nears the ground, has no step left or moves on to
 * another path point. The constructor puts the parachute on, before the first frame, and Reset
 * takes it off.
 */
#include "game/Enemies/Animations/FlyAnimation.h"

#include "game/Enemies/Extras/Parachute.h"
#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Mlotek.h"

#include <utility>

namespace game {
namespace {

/// The descent ends this far above the ground.
constexpr double latanieEndY = 40;
constexpr double gorillaParachuteScale = 2;

} // namespace

FlyAnimation::FlyAnimation(Malpa& monkey) : _monkey(monkey), _parachute(base::make<Parachute>()) {
  if (monkey.isGorilla()) {
    _parachute->setScale(gorillaParachuteScale);
  }
  monkey.addItem(_parachute);
}

void FlyAnimation::onBegin() {
  _monkey.model.animator().playIdle();
  // Taken once, so the enemy keeps facing this place even if the heroine moves.
  _lookAtVec = Mlotek::Position();
  _targetIsOnTheGround = false;
  _targetPathIndex = _monkey.CurentPathIndex();
}

bool FlyAnimation::animate() {
  _monkey.lookAt(_lookAtVec);
  const auto step = _monkey.MoveVector();
  if (!step || _monkey.CurentPathIndex() != _targetPathIndex) {
    return false;
  }
  _monkey.setPosition(_monkey.position() - *step);
  // With the ground at 10, a height of 50 still glides and 49 ends the descent.
  _targetIsOnTheGround = _monkey.y() < _monkey.groundY() + latanieEndY;
  return !_targetIsOnTheGround;
}

void FlyAnimation::Reset() {
  // Only the first Reset acts. A later one could otherwise clear lookAtPathPoint after the next
  // movement has set it.
  if (const auto parachute = std::exchange(_parachute, nullptr)) {
    parachute->RemoveWithStandardAnim();
    _monkey.lookAtPathPoint = false;
  }
}

} // namespace game

/*
 * Flies a rocket along its path at a fixed height, trailing stars and keeping the warning sign
 * pointed at it. It ends when the path runs out or the heroine is near.
 */
#include "game/Enemies/Animations/RocketAnimation.h"

#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Mlotek.h"

namespace game {
namespace {

/// In a walker's steps.
constexpr double rocketSpeed = 4;
constexpr double yAdd = 50;
constexpr double spellRange = 100;
constexpr int framesPerStar = 10;
constexpr double starRadius = 10;

} // namespace

RocketAnimation::RocketAnimation(Malpa& monkey) : _monkey(monkey) {
  monkey.lookAtPathPoint = true;
}

bool RocketAnimation::animate() {
  const auto step = _monkey.MoveVector();
  if (!step) {
    return false;
  }
  _warning.pointAt(_monkey.scenePosition());
  if (++_starCounter % framesPerStar == 0) {
    EfektyFactory::Star(_monkey.position(), starRadius, 1);
  }
  // Covers four path steps at once; the next line replaces the height that results.
  _monkey.setPosition(_monkey.position() - *step * rocketSpeed);
  _monkey.setY(_monkey.groundY() + yAdd);
  // Tested before checkHit, so a rocket that arrives in this frame can no longer be struck down.
  if (glm::distance(_monkey.scenePosition(), Mlotek::Position()) < spellRange) {
    return false;
  }
  checkHit(_monkey);
  return true;
}

} // namespace game

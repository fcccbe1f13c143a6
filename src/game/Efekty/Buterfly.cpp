/*
 * Moves one butterfly a step at a time: update draws a new target once the old one is near enough,
 * then moves the body and turns the wings. Both targets and body positions pass through
 * aboveGround, so neither ends a step below the terrain. World::teren must be set before a
 * butterfly is made, as the constructor reads its bounds.
 */
#include "game/Efekty/Buterfly.h"

#include "game/Teren.h"
#include "game/Utils/Vector3DUtils.h"
#include "game/World.h"
#include "runtime/Random.h"

#include <algorithm>

namespace game {
namespace {

constexpr double wingSize = 20;
constexpr double ceiling = 150;
/// The next point lies within this distance along x and along z.
constexpr double roamDistance = 250;
constexpr double leastReach = 5;
constexpr double speed = 3;
constexpr base::Vec3 largestJerk(5, 10, 5);
// In degrees.
constexpr double flapPerFrame = 10;
constexpr double widestFlap = 80;

base::Ref<scene::Geometry> wingShape(double turn) {
  auto shape = scene::Geometry::plane(wingSize, wingSize);
  shape->rotateY(turn);
  return shape;
}

base::Vec3 aboveGround(base::Vec3 point) {
  point.y = std::max(point.y, World::teren->getHeightAt(point.x, point.z));
  return point;
}

/// In -1..1, and 0 half of the time.
double jitter() {
  const double draw = runtime::random();
  if (draw <= 0.5) {
    return 0;
  }
  return draw > 0.75 ? runtime::random() : -runtime::random();
}

} // namespace

Buterfly::Buterfly(const base::Ref<scene::Material>& wing) {
  const Teren& teren = *World::teren;
  setPosition(aboveGround(Vector3DUtils::getRandomVector(
      teren.minXBound(), teren.maxXBound(), 0, ceiling, teren.minZBound(), teren.maxZBound())));
  choseNextPosition();
  // Half of the butterflies are full size: a draw of 0.2 gives 0.7, and 0.5 or more gives 1.
  setScale(std::min(0.5 + runtime::random(), 1.0));

  static const auto leftShape = wingShape(180);
  static const auto rightShape = wingShape(0);
  _leftWing = base::make<scene::Mesh>(leftShape, wing);
  _leftWing->setPivot({wingSize / 2, 0, 0});
  _leftWing->setX(-wingSize);
  _rightWing = base::make<scene::Mesh>(rightShape, wing);
  _rightWing->setPivot({-wingSize / 2, 0, 0});
  addChild(_leftWing);
  addChild(_rightWing);
}

void Buterfly::update() {
  if (Vector3DUtils::getXZDistance(position(), _nextPoint) < _minDist) {
    choseNextPosition();
  }
  animateMove();
  animateWins();
}

void Buterfly::choseNextPosition() {
  constexpr double firstStep = 0.01;
  _minDist = leastReach * (1 + runtime::random());
  _nextPoint = aboveGround(Vector3DUtils::getRandomVector(
      x() - roamDistance, x() + roamDistance, 0, ceiling, z() - roamDistance, z() + roamDistance));
  // Serves for a single move, since animateMove replaces it with a vector of length `speed`.
  _moveVec = (_nextPoint - position()) * firstStep;
}

void Buterfly::animateMove() {
  // One jitter value scales all three axes, so a draw of 0.5 jerks the body by (2.5, 5, 2.5).
  setPosition(position() + _moveVec + largestJerk * jitter());
  _moveVec = base::normalizedOr(_nextPoint - position()) * speed;
  lookAt(_nextPoint);
  setPosition(aboveGround(position()));
}

void Buterfly::animateWins() {
  const double angle = _leftWing->rotationZ() + (_upWings ? flapPerFrame : -flapPerFrame);
  _leftWing->setRotationZ(angle);
  _rightWing->setRotationZ(-angle);
  // The angle swings between 0 and -80 degrees. The first update reaches 10, which already turns
  // the stroke downward.
  _upWings = _upWings ? angle < 0 : angle <= -widestFlap;
}

} // namespace game

/*
 * Steps a thrown object through the air and shows the score of its flight. The position changes
 * before gravity takes its 0.5, so a push.y of 1 gives steps of 1, 0.5, 0, -0.5, while x and z
 * keep their speed.
 */
#include "game/Enemies/Animations/Trajectory.h"

#include "game/Sprites/ScoreFieldSprite.h"

#include <algorithm>

namespace game {
namespace {

/// What the upward speed loses in a frame.
constexpr double gravity = 0.5;

constexpr unsigned labelStep = 10;
constexpr unsigned highestLabel = 50;
constexpr base::Vec3 scoreYVec{0, 20, 0};
constexpr double labelSeconds = 0.5;

} // namespace

void Trajectory::move(scene::Node& object) {
  object.setPosition(object.position() + base::Vec3(push.x / 10, push.y, push.z / 10));
  push.y -= gravity;
}

void showFlightScore(const scene::Node& object, unsigned n, double scale) {
  ScoreFieldSprite::show(std::min(n * labelStep, highestLabel), object.scenePosition() + scoreYVec,
                         labelSeconds)
      ->setScale(scale);
}

} // namespace game

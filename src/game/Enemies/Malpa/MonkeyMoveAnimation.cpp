/*
 * Adds a randomly timed head shake to the walk.
 */
#include "game/Enemies/Malpa/MonkeyMoveAnimation.h"

#include "game/Enemies/EnemyMeshBuilder.h"
#include "runtime/Random.h"

namespace game {
namespace {

/// The chance in each frame.
constexpr double ShakeHeadRandom = 0.01;

} // namespace

MonkeyMoveAnimation::MonkeyMoveAnimation(EnemyMeshBuilder& rig)
    : WalkCycle(rig, {.armMin = 0, .armMax = 90, .leg = 45, .sway = 0}), _headShake(rig.Glowa()) {}

void MonkeyMoveAnimation::Play() {
  WalkCycle::Play();
  // At 50 frames a second this comes up about once in two seconds. A draw during a shake changes
  // nothing, as that Play() returns early.
  if (runtime::random() < ShakeHeadRandom) {
    _headShake.Play();
  }
}

void MonkeyMoveAnimation::cancel() {
  WalkCycle::cancel();
  _headShake.cancel();
}

} // namespace game

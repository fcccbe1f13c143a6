/*
 * Steps the limbs and body towards their limits on each call, and swaps sides on the call in which
 * nothing moved.
 */
#include "game/Enemies/Malpa/WalkCycle.h"

#include "game/Enemies/EnemyMeshBuilder.h"

namespace game {
namespace {

// Degrees per frame.
constexpr double armStep = 3;
constexpr double legStep = 3;
constexpr double bodyStep = 1;

} // namespace

void WalkCycle::Play() {
  bool moved = false;
  // Adds `step` unless the angle has come as far as `limit` in that direction.
  const auto stepped = [&moved](double angle, double step, double limit) {
    // Tested before the step, so a limit that lies between two steps is overshot by less than one.
    // From 0, steps of 3 meet 45 exactly.
    const bool moves = step > 0 ? angle < limit : angle > limit;
    moved = moved || moves;
    return moves ? angle + step : angle;
  };
  const auto swing = [&stepped](scene::Node& limb, double step, double limit) {
    limb.setRotationX(stepped(limb.rotationX(), step, limit));
  };

  swing(_leftStep ? _rig.LReka() : _rig.PReka(), -armStep, _swing.armMin);
  swing(_leftStep ? _rig.PReka() : _rig.LReka(), armStep, _swing.armMax);
  swing(_leftStep ? _rig.PNoga() : _rig.LNoga(), -legStep, -_swing.leg);
  swing(_leftStep ? _rig.LNoga() : _rig.PNoga(), legStep, _swing.leg);
  const double side = _leftStep ? 1 : -1;
  // A gorilla's roll from -12 to 12 takes 24 frames and its limbs' 90 degrees take 30, so the body
  // waits for them.
  _rig.Body().setRotationZ(stepped(_rig.Body().rotationZ(), side * bodyStep, side * _swing.sway));

  if (!moved) {
    _leftStep = !_leftStep;
  }
}

} // namespace game

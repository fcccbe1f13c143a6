/*
 * Walks an enemy along its path in hops: MoveVector gives the way over the ground, and hop alone
 * sets the height.
 */
#include "game/Enemies/Animations/ChodzenieAnimation.h"

#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Mlotek.h"

namespace game {
namespace {

/// What a hop's upward speed loses in a frame.
constexpr double hopGravity = 0.2;

} // namespace

void ChodzenieAnimation::onBegin() {
  _monkey.model.animator().playMove();
}

bool ChodzenieAnimation::animate() {
  const auto step = _monkey.MoveVector();
  if (!step) {
    return false;
  }
  _monkey.setX(_monkey.x() - step->x);
  _monkey.setZ(_monkey.z() - step->z);
  hop();
  if (_monkey.AtakPhase()) {
    _monkey.lookAt(Mlotek::Position() + Malpa::yLookAtVector);
  } else {
    _monkey.lookAtPathPoint = true;
  }
  // A hit may make the sequencer replace this animation here. Returning true afterwards keeps the
  // old walk from completing, which would stop the sequencer before the new child has played.
  checkHit(_monkey);
  return true;
}

void ChodzenieAnimation::hop() {
  // The first frame of a hop only sets the speed. From a speed of 1, the enemy would rise by 0.8,
  // 0.6, 0.4, 0.2 and 0 and then fall ever faster, until it is below the ground, is put back on it
  // and starts anew.
  if (!_skokVec) {
    _skokVec = Malpa::JumpY / _monkey.getGravity();
    return;
  }
  *_skokVec -= hopGravity;
  _monkey.setY(_monkey.y() + *_skokVec);
  if (const double ground = _monkey.groundY(); _monkey.y() < ground) {
    _monkey.setY(ground);
    _skokVec.reset();
    _monkey.playJumpSound();
  }
}

void ChodzenieAnimation::Reset() {
  _monkey.model.animator().Pause();
}

} // namespace game

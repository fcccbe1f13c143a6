/*
 * Moves the limbs by keeping one animation's `Play` subscribed to the game's frame event. Starting
 * a walk or a fall swaps that subscription, while the hit and idle poses are set directly on the
 * rig. The animations are made once with the animator and reused, so `_move` and `_current` merely
 * point at them.
 */
#include "game/Enemies/EnemyMeshAnimator.h"

#include "game/Enemies/EnemyMeshBuilder.h"
#include "game/Enemies/Malpa/FallenAnimation.h"
#include "game/Enemies/Malpa/GorylMoveAnimation.h"
#include "game/Enemies/Malpa/IEnemyModel.h"
#include "game/Enemies/Malpa/MonkeyMoveAnimation.h"
#include "game/EventCenter/EventCenterEngine.h"

namespace game {

EnemyMeshAnimator::EnemyMeshAnimator(EnemyMeshBuilder& rig)
    : _rig(rig), _monkeyMove(base::make<MonkeyMoveAnimation>(rig)),
      _gorylMove(base::make<GorylMoveAnimation>(rig)),
      _fallen(base::make<FallenAnimation>(rig, *this)), _move(_monkeyMove.get()) {}

// A name that matches neither kind leaves `_move` as it was, so a rebuilt rig keeps its former
// walk.
void EnemyMeshAnimator::SetUpAnimator(const IEnemyModel& model) {
  if (model.getAnimatorName() == MonkeyMeshTypes::MONKEY) {
    _move = _monkeyMove.get();
  } else if (model.getAnimatorName() == MonkeyMeshTypes::GORILA) {
    _move = _gorylMove.get();
  }
}

void EnemyMeshAnimator::playMove() {
  play(*_move);
}

void EnemyMeshAnimator::playFallen(const base::Callback<>& onComplete) {
  play(*_fallen);
  _fallen->onComplete(onComplete);
}

void EnemyMeshAnimator::playHit() {
  constexpr double raised = 90;
  // Otherwise the next frame's step could move the raised arms. `_current` stays set, so `Resume`
  // can pick the animation up again.
  Pause();
  _rig.PReka().setRotationX(raised);
  _rig.LReka().setRotationX(raised);
}

void EnemyMeshAnimator::playIdle() {
  _rig.resetPose();
}

void EnemyMeshAnimator::play(MeshAnimationBase& animation) {
  // Must come before `_current` changes, because the handler to remove is found through the old
  // pointer.
  Pause();
  _current = &animation;
  Resume();
}

void EnemyMeshAnimator::Pause() {
  if (_current) {
    EventCenterEngine::instance().gameEnterFrame.remove({_current, &MeshAnimationBase::Play});
  }
}

void EnemyMeshAnimator::Resume() {
  if (_current) {
    EventCenterEngine::instance().gameEnterFrame.add({_current, &MeshAnimationBase::Play});
  }
}

void EnemyMeshAnimator::RemoveAnimation() {
  Pause();
  _current = nullptr;
  _monkeyMove->cancel();
  _fallen->cancel();
  playIdle();
}

} // namespace game

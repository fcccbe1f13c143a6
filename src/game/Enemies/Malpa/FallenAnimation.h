#pragma once

#include "game/Enemies/Malpa/HeadShakeAnimation.h"

namespace game {

class EnemyMeshAnimator;
class EnemyMeshBuilder;

/// A knocked-back monkey's daze: three shakes of the head, under stars.
class FallenAnimation final : public MeshAnimationBase {
public:
  FallenAnimation(EnemyMeshBuilder& rig, EnemyMeshAnimator& animator)
      : _rig(rig), _animator(animator) {}

  void Play() override;
  void cancel() override;

private:
  void shake();
  void shakeEnded();

  EnemyMeshBuilder& _rig;
  EnemyMeshAnimator& _animator;
  base::Ref<HeadShakeAnimation> _shake;
  /// Started in this fall.
  int _shakes = 0;
  int _starFrames = 0;
};

} // namespace game

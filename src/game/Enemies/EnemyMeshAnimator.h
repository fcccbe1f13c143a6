#pragma once

#include "base/Callback.h"

namespace game {

class EnemyMeshBuilder;
class IEnemyModel;
class MeshAnimationBase;

/// Moves the limbs of one rig: plays one limb animation at a time, a step in each game frame.
class EnemyMeshAnimator {
public:
  explicit EnemyMeshAnimator(EnemyMeshBuilder& rig);

  /// Chooses the walk of the model's kind. A rocket has none.
  void SetUpAnimator(const IEnemyModel& model);

  /// The walk goes on from wherever it stopped.
  void playMove();
  /// Lies dazed, and then calls `onComplete` and comes to rest.
  void playFallen(const base::Callback<>& onComplete);
  /// Stops, with both arms up.
  void playHit();
  /// The rest pose. What is playing goes on from there.
  void playIdle();

  void Pause();
  void Resume();
  /// Comes to rest, with nothing left running and no completion still to come.
  void RemoveAnimation();

private:
  void play(MeshAnimationBase& animation);

  EnemyMeshBuilder& _rig;
  base::Ref<MeshAnimationBase> _monkeyMove;
  base::Ref<MeshAnimationBase> _gorylMove;
  base::Ref<MeshAnimationBase> _fallen;
  MeshAnimationBase* _move;
  MeshAnimationBase* _current = nullptr;
};

} // namespace game

#pragma once

#include "game/Enemies/Malpa/MeshAnimationBase.h"

namespace game {

class EnemyMeshBuilder;

/// Swings arms and legs, one side forward and then the other, with a still frame in between.
class WalkCycle : public MeshAnimationBase {
public:
  void Play() override;

protected:
  /// The limits of the swings, in degrees.
  struct Swing {
    double armMin;
    double armMax;
    double leg;
    /// How far the body rolls to each side.
    double sway;
  };

  WalkCycle(EnemyMeshBuilder& rig, const Swing& swing) : _rig(rig), _swing(swing) {}

private:
  EnemyMeshBuilder& _rig;
  Swing _swing;
  bool _leftStep = false;
};

} // namespace game

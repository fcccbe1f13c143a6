#pragma once

#include "game/Enemies/Malpa/WalkCycle.h"

namespace game {

/// A gorilla's ("goryl") swaying walk.
class GorylMoveAnimation final : public WalkCycle {
public:
  explicit GorylMoveAnimation(EnemyMeshBuilder& rig)
      : WalkCycle(rig, {.armMin = -45, .armMax = 45, .leg = 45, .sway = 12}) {}
};

} // namespace game

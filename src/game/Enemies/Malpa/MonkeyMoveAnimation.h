#pragma once

#include "game/Enemies/Malpa/HeadShakeAnimation.h"
#include "game/Enemies/Malpa/WalkCycle.h"

namespace game {

/// A monkey's walk, with a shake of the head now and then.
class MonkeyMoveAnimation final : public WalkCycle {
public:
  explicit MonkeyMoveAnimation(EnemyMeshBuilder& rig);

  void Play() override;
  void cancel() override;

private:
  HeadShakeAnimation _headShake;
};

} // namespace game

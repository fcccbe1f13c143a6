#pragma once

#include "game/MlotekPackage/Extras/HammerExtra.h"

namespace game {

/// Hammer 6's ability: a smash sometimes calls down lightning.
class LightiningExtra final : public HammerExtra {
public:
  void registerEnemyHit(Hit& hit, EnemyBase& target) override;
};

} // namespace game

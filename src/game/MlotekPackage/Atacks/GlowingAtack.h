#pragma once

#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"
#include "scene/Material.h"

namespace game {

/// A full swing, back and front, during which the hammer glows ever brighter.
class GlowingAtack : public MlotekAtackBase {
protected:
  using MlotekAtackBase::MlotekAtackBase;

  /// The glow grows to `height` times the hammer's. `returnPower` times the return to rest.
  void swing(scene::Color glowColor, double height, double returnPower);
};

/// The forward strike: it sends a wave along the ground.
class ForwardAtack final : public GlowingAtack {
public:
  explicit ForwardAtack(Mlotek& mlotek) : GlowingAtack(BoomType::FORWARD_BOOM, mlotek) {}

private:
  void animateAtak() override { swing(scene::ColorMaterial::defaultColor, 1.05, sila); }
};

/// The whirl strike: it leaves a whirlwind in front of the heroine.
class WhirlAtack final : public GlowingAtack {
public:
  explicit WhirlAtack(Mlotek& mlotek) : GlowingAtack(BoomType::WHIRL_BOOM, mlotek) {}

private:
  void animateAtak() override { swing(0xFF0000, 1, sila / 5.0); }
};

} // namespace game

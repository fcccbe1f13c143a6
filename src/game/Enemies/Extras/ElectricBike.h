#pragma once

#include "game/Enemies/Extras/ExtrasBase.h"

namespace game {

/// A bike that doubles its rider's speed. The first hit knocks it away.
class ElectricBike final : public ExtrasBase {
public:
  ElectricBike();

  unsigned CoinsForSmash() const override { return 3; }
  double SpeedVal() const override { return 0.1; }
  void setMaterial(const base::Ref<scene::Material>& material) override;
  void onHit(Hit& hit) override;

private:
  base::Ref<scene::Mesh> _wheels;
};

} // namespace game

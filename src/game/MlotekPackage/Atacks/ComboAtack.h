#pragma once

#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"

namespace game {

/// The combo strike: four blows, behind the heroine and in front of her in turn.
class ComboAtack final : public MlotekAtackBase {
public:
  explicit ComboAtack(Mlotek& mlotek) : MlotekAtackBase(BoomType::COMBO_BOOM, mlotek) {}

private:
  void animateAtak() override;
};

} // namespace game

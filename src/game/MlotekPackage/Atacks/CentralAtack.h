#pragma once

#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"

namespace game {

/// The central strike: a jump, whose landing sends a ring out all round the heroine.
class CentralAtack final : public MlotekAtackBase {
public:
  explicit CentralAtack(Mlotek& mlotek) : MlotekAtackBase(BoomType::CENTRAL_BOOM, mlotek) {}

private:
  void animateAtak() override;
};

} // namespace game

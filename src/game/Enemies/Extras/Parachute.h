#pragma once

#include "game/Enemies/Extras/ExtrasBase.h"
#include "game/Enemies/Malpa/MonkeyModel.h"

namespace game {

/// A parachute. It never flies off, but fades where it hangs.
class Parachute final : public ExtrasBase {
public:
  Parachute() : ExtrasBase(MonkeyModel::GetParashute()) {}

  std::optional<RigPart> ParentObject() const override { return RigPart::BODY; }
  void onHit(Hit& /*hit*/) override { RemoveWithStandardAnim(); }
};

} // namespace game

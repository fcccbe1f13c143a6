#pragma once

#include "game/Enemies/Extras/ExtrasBase.h"

namespace game {

/// A monkey's helmet. The first hit knocks it off.
class Helmet final : public ExtrasBase {
public:
  Helmet();

  unsigned CoinsForSmash() const override { return 2; }
  std::optional<RigPart> ParentObject() const override { return RigPart::HEAD; }
  void onHit(Hit& hit) override;
};

} // namespace game

#pragma once

#include "game/Enemies/Animations/MovementSequencer.h"

namespace game {

class OdskokAnimation;

/// The walk of a monkey in a helmet, which survives some hits with a knock-back.
class StandardChodzenieArmored final : public MovementSequencer {
public:
  /// Puts the helmet on at once.
  explicit StandardChodzenieArmored(Malpa& monkey, unsigned maxHitNumber = 1);

private:
  void onBegin() override { walk(); }
  void onHit(Hit& hit) override;
  void knockBackEnded();

  /// The knock-backs that it survives, and those that it has taken.
  const unsigned _armorNumber;
  unsigned _hitNumber = 0;
  base::Weak<OdskokAnimation> _knockBack;
};

} // namespace game

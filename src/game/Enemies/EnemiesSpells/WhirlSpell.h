#pragma once

#include "game/Enemies/EnemiesSpells/SpellBase.h"
#include "game/Enemies/EnemiesSpells/SpellRings.h"

namespace game {

/// Spins the heroine five times round, away from the camera's aim, inside a whirlwind.
class WhirlSpell final : public SpellBase {
public:
  explicit WhirlSpell(SpellFactory& factory);

  void Play() override;

private:
  void dustStep();
  void End() override;

  SpellRings _rings;
  int _dustCounter = 0;
  ui::TweenSlot _plusSpin;
  ui::TweenSlot _minusSpin;
  ui::TweenSlot _thickness;
  ui::TweenSlot _pan;
};

} // namespace game

#pragma once

#include "game/Enemies/EnemiesSpells/SpellBase.h"
#include "game/Enemies/EnemiesSpells/SpellRings.h"

namespace game {

/// Reverses sideways drags of the camera, inside two rings that turn against each other.
class DirectionSpell final : public SpellBase {
public:
  explicit DirectionSpell(SpellFactory& factory);

  void Play() override;

private:
  void End() override;

  SpellRings _rings;
  ui::TweenSlot _plusSpin;
  ui::TweenSlot _minusSpin;
  ui::TweenSlot _fade;
};

} // namespace game

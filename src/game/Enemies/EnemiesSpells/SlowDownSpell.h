#pragma once

#include "game/Enemies/EnemiesSpells/SpellBase.h"
#include "scene/Mesh.h"

namespace game {

/// Slows drags of the camera and the standard strike's charge, over a patch that spreads on the
/// ground.
class SlowDownSpell final : public SpellBase {
public:
  explicit SlowDownSpell(SpellFactory& factory);

  void Play() override;

private:
  void loadResources();
  void End() override;

  base::Ref<scene::Mesh> _patch;
  ui::TweenSlot _spread;
  ui::TweenSlot _fade;
};

} // namespace game

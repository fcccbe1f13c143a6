#pragma once

#include "game/Enemies/EnemiesSpells/SpellBase.h"
#include "scene/Mesh.h"

namespace game {

/// Locks the camera and stops the hammer, under frost and ice that slowly melt.
class FreezeSpell final : public SpellBase {
public:
  explicit FreezeSpell(SpellFactory& factory);

  void Play() override;

private:
  void loadResources();
  void frostLoaded(const base::Ref<AtfLoadedData>& texture);
  void animateAtak();
  void melted();
  void End() override;

  base::Ref<ui::Image> _frost;
  /// The hammer's shape, a little larger.
  base::Ref<scene::Mesh> _ice = base::make<scene::Mesh>();
  ui::TweenSlot _frostFade;
  ui::TweenSlot _iceFade;
};

} // namespace game

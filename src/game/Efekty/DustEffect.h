#pragma once

#include "game/Efekty/Effect.h"
#include "game/Efekty/EffectPool.h"
#include "scene/Billboard.h"

#include <array>

namespace game {

/// Puffs of dust that grow as they fade.
class DustEffect final : public Effect {
public:
  explicit DustEffect(scene::Node& level);

  /// Puffs that rise, within `promien` of `pos`.
  void Dust(const base::Vec3& pos, double promien, unsigned dustCount);
  /// Puffs that move outward from `pos`, faster for a larger `promien`.
  void DustCircle(const base::Vec3& pos, double promien, unsigned dustCount);
  void clear() override { _dusts.releaseAll(); }

private:
  struct DustSprite : scene::Billboard {
    using Billboard::Billboard;
    /// Starts afresh as a rising puff, within `promien` of `pos`.
    void setDefaults(const base::Vec3& pos, double promien);
    /// True once it has faded.
    bool step();

    /// Units a frame.
    base::Vec3 drift{0};
    int framesLeft = 0;
  };

  void onPicturesLoaded() override;
  void step() override { _dusts.releaseIf(&DustSprite::step); }

  std::array<base::Ref<WTextureMaterial>, 3> _pictures;
  EffectPool<DustSprite> _dusts;
};

} // namespace game

#pragma once

#include "game/Efekty/Effect.h"
#include "game/Efekty/EffectPool.h"
#include "scene/Mesh.h"

namespace game {

/// The marks that hits leave on the ground.
class BoomEffect final : public Effect {
public:
  explicit BoomEffect(scene::Node& level);

  /// `pos` is on the ground. There is no mark while all of them are still fading.
  void BoomPlane(const base::Vec3& pos, int sila);
  void clear() override { _decals.releaseAll(); }

private:
  struct Decal : scene::Mesh {
    using Mesh::Mesh;
    void setAlpha(double alpha) const { material->setAlpha(alpha); }
    /// True once it has faded.
    bool step();

    int framesLeft = 0;
  };

  void onPicturesLoaded() override;
  void step() override { _decals.releaseIf(&Decal::step); }

  base::Ref<WTextureMaterial> _picture;
  EffectPool<Decal> _decals;
};

} // namespace game

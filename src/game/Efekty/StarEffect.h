#pragma once

#include "game/Efekty/Effect.h"
#include "game/Efekty/EffectPool.h"
#include "scene/Billboard.h"

#include <array>

namespace game {

/// The small stars around dazed enemies, and the large ones that flash where a hit lands.
class StarEffect final : public Effect {
public:
  explicit StarEffect(scene::Node& level);

  void StarHit(const base::Vec3& pos);
  /// `duration` stretches a star's life of 40 frames, and `random` varies it.
  void Stars(const base::Vec3& pos, double promien, unsigned starsCount, double scale,
             double duration, bool random);
  void clear() override;

private:
  struct StarSprite : scene::Billboard {
    explicit StarSprite(base::Ref<scene::Material> picture);
    /// Grows from `smallest` past `largest` by `growth` a frame, and shrinks back.
    void twinkle(double smallest, double largest, double growth);
    /// True once it has shrunk back.
    bool step();

  private:
    double _smallest = 0;
    double _largest = 0;
    /// Negative while it shrinks.
    double _growth = 0;
  };

  void onPicturesLoaded() override;
  void step() override;

  std::array<base::Ref<WTextureMaterial>, 3> _starPictures;
  std::array<base::Ref<WTextureMaterial>, 3> _hitPictures;
  std::size_t _nextHitPicture = 0;
  EffectPool<StarSprite> _stars;
  EffectPool<StarSprite> _boomStars;
};

} // namespace game

#pragma once

#include "game/Efekty/Effect.h"
#include "game/Efekty/EffectPool.h"
#include "game/Music/SoundSlot.h"
#include "scene/Billboard.h"

namespace game {

/// The coins of a smash: each arcs to the ground, counts as collected, and flies to the heroine.
class GoldEffect final : public Effect {
public:
  explicit GoldEffect(scene::Node& level);

  /// `sila` scales the coins' speeds. Fewer are thrown when the pool runs dry.
  void GoldVulcan(const base::Vec3& pos, double sila, unsigned goldCount);
  /// Coins that are still in the air are not collected.
  void clear() override;

private:
  /// The flight of one coin, from the smash to the ground.
  struct GroundInfo {
    scene::Billboard* coin;
    /// Units a frame.
    base::Vec3 velocity;

    /// True when the coin has come down.
    bool step();
  };

  void step() override;
  void getCoinAnim(scene::Billboard& coin);

  EffectPool<scene::Billboard> _coins;
  std::vector<GroundInfo> _flights;
  bool _ranDry = false;
  /// A coin that lands cuts off the last one's sound.
  SoundSlot _landingSound;
};

} // namespace game

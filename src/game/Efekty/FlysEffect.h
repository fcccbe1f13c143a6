#pragma once

#include "game/Efekty/Effect.h"

#include <array>
#include <vector>

namespace game {

class Buterfly;

/// A level's flock of butterflies.
class FlysEffect final : public Effect {
public:
  explicit FlysEffect(scene::Node& level);

  /// Replaces the flock.
  void Play(int count);
  void clear() override;

private:
  void step() override;

  std::array<base::Ref<WTextureMaterial>, 4> _wings;
  std::vector<base::Ref<Buterfly>> _flyies;
};

} // namespace game

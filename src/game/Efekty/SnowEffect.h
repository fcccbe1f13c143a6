#pragma once

#include "game/Efekty/Effect.h"

#include <array>

namespace game {

/// Snow over the centre: two layers of flakes that fall one above the other, again and again.
class SnowEffect final : public Effect {
public:
  explicit SnowEffect(scene::Node& level);

  void Snows(bool snow);

private:
  void step() override;

  std::array<base::Ref<scene::Node>, 2> _layers;
  bool _snowing = false;
};

} // namespace game

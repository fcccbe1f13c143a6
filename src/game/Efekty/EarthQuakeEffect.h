#pragma once

#include "game/Efekty/Effect.h"

namespace ui {
class Tween;
}

namespace game {

/// The short shake of the camera at a smash.
class EarthQuakeEffect final : public Effect {
public:
  explicit EarthQuakeEffect(scene::Node& level) : Effect(level) {}

  /// Dies down from `power` units over `duration` seconds. An earlier quake runs on beside it.
  void Quake(double duration, double power);
  void clear() override;

private:
  void shake() const;

  /// From 0 to 1.
  double _progress = 0;
  double _power = 0;
  base::Ref<ui::Tween> _anim;
};

} // namespace game

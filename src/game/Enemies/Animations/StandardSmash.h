#pragma once

#include "base/Math.h"
#include "game/Enemies/Animations/AnimationBase.h"

namespace game {

class Malpa;

/// Flattens an enemy, pays out its coins and points, and lets it lie for two seconds.
class StandardSmash final : public AnimationBase {
public:
  /// `hitPower` is the strike's, 0 to 100.
  StandardSmash(Malpa& monkey, double hitPower) : _monkey(monkey), _hitPower(hitPower) {}

private:
  void onBegin() override;
  bool animate() override;
  unsigned coins() const;

  Malpa& _monkey;
  double _hitPower;
  base::Vec3 _starPos{0};
  int _frames = 0;
};

} // namespace game

#pragma once

#include "base/Math.h"
#include "game/Enemies/Animations/AnimationBase.h"

namespace game {

class ExtrasBase;
class Malpa;

/// Glides under a parachute, straight down to the first point of the path.
class FlyAnimation final : public AnimationBase {
public:
  /// Puts the parachute on at once.
  explicit FlyAnimation(Malpa& monkey);

  void Reset() override;

private:
  void onBegin() override;
  bool animate() override;

  Malpa& _monkey;
  /// Null once it has been taken off.
  base::Ref<ExtrasBase> _parachute;
  base::Vec3 _lookAtVec{0};
  std::size_t _targetPathIndex = 0;
};

} // namespace game

#pragma once

#include "game/Enemies/Animations/AnimationBase.h"
#include "game/Enemies/Animations/RocketWarning.h"

namespace game {

class Malpa;

/// Flies low along the path until it is close to the heroine.
class RocketAnimation final : public AnimationBase {
public:
  explicit RocketAnimation(Malpa& monkey);

  void Reset() override { _warning.dispose(); }

private:
  bool animate() override;

  Malpa& _monkey;
  RocketWarning _warning;
  int _starCounter = 0;
};

} // namespace game

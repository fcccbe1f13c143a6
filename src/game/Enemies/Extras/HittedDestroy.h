#pragma once

#include "game/Enemies/Animations/AnimationBase.h"
#include "game/Enemies/Animations/Trajectory.h"

namespace game {

class ExtrasBase;

/// The flight of an item that a hit has knocked off. It scores until it meets the ground.
class HittedDestroy final : public AnimationBase {
public:
  HittedDestroy(ExtrasBase& item, const Hit& hit);

private:
  bool animate() override;

  ExtrasBase& _item;
  Trajectory _trajectory;
  unsigned _frames = 0;
};

} // namespace game

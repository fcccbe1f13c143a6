#pragma once

#include "game/Enemies/Animations/AnimationSequencer.h"

namespace game {

/// The end that a hit gives to an enemy or a worn item.
class DieAnimationSequencer : public AnimationSequencer {
public:
  /// The killing hit, which may have ended since.
  Hit& HitObject() const { return *_hit; }

protected:
  explicit DieAnimationSequencer(base::Ref<Hit> hit) : _hit(std::move(hit)) {}

private:
  base::Ref<Hit> _hit;
};

} // namespace game

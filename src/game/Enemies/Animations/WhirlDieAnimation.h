#pragma once

#include "game/Enemies/Animations/AnimationBase.h"
#include "scene/Node.h"

namespace game {

class WhirlHit;

/// Lends an object to a whirl, which spins it while it shrinks and drifts to the middle.
class WhirlDieAnimation final : public AnimationBase {
public:
  /// The object becomes the whirl's child at once.
  WhirlDieAnimation(scene::Node& target, base::Ref<WhirlHit> whirl);

  /// Gives the object its scale and its parent back.
  void Reset() override;

private:
  bool animate() override;

  scene::Node& _target;
  /// Null once the object is back.
  base::Ref<WhirlHit> _whirlHit;
  base::Weak<scene::Node> _targetParent;
  base::Vec3 _originScale;
  int _starEffectIterator = 0;
};

} // namespace game

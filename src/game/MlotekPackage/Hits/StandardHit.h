#pragma once

#include "game/MlotekPackage/Hits/Hit.h"

namespace game {

/// A shock ring that grows and fades on the ground.
class StandardHit : public Hit {
public:
  /// Its strength is `sila` - 40 + 15 for each level. `particles` adds dust and a mark.
  StandardHit(int sila, const base::Vec3& pos, unsigned level, double percent = 0,
              bool particles = true);

private:
  void start() override;
  bool isInRange(const scene::Node& target) const override;
  base::Ref<DieAnimationSequencer> getSpecificAnimator(scene::Node& target) override;

  bool _particles;
};

} // namespace game

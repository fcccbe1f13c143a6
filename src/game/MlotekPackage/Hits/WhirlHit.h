#pragma once

#include "game/MlotekPackage/Hits/Hit.h"

namespace game {

/// A whirlwind that grows, stays and shrinks. It kills all that it catches and smashes nothing; its
/// victims spin with it as its children.
class WhirlHit final : public Hit {
public:
  WhirlHit(int sila, const base::Vec3& pos, unsigned level);

  /// True until it has shrunk.
  bool isAnimating() const { return _isAnimating; }

  bool forceKill() const override { return true; }
  bool isSmash(const scene::Node& /*target*/) override { return false; }
  void Animate() override;

private:
  void start() override;
  bool isInRange(const scene::Node& target) const override;
  base::Ref<DieAnimationSequencer> getSpecificAnimator(scene::Node& target) override;

  void grown();
  void endStay() { _shrinkDue = true; }
  void shrunk();

  unsigned _level;
  bool _shrinkDue = false;
  bool _isAnimating = true;
};

} // namespace game

#pragma once

#include "game/MlotekPackage/Hits/Hit.h"

namespace game {

class Mlotek;

/// A wave that rolls away from the heroine, growing and fading as its strength runs out. It leaves
/// a small ring where it starts.
class ForwardHit final : public Hit {
public:
  /// `moveVec` leads from the heroine to `pos`.
  ForwardHit(const Mlotek& mlotek, int sila, const base::Vec3& pos, const base::Vec3& moveVec,
             unsigned level, double percent);

  /// Measured from where the wave is when it is asked; a yes holds from then on.
  bool isSmash(const scene::Node& target) override;
  base::Vec3 GetHitMoveVector(const scene::Node& object) const override;
  void Animate() override;

private:
  void start() override;
  bool isInRange(const scene::Node& target) const override;
  base::Ref<DieAnimationSequencer> getSpecificAnimator(scene::Node& target) override;

  /// Per frame, at 50 frames a second.
  base::Vec3 _moveVector;
  double _scaleFactor;
  /// The ghost of the hammer's head that rides in the wave.
  base::Ref<scene::Mesh> _ghost;
  int _steps = 0;
  Victims _smashedByWave;
};

} // namespace game

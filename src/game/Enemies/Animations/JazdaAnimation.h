#pragma once

#include "game/Enemies/Animations/AnimationBase.h"

namespace game {

class ExtrasBase;
class Malpa;

/// Rides along the path on an electric bike.
class JazdaAnimation final : public AnimationBase {
public:
  /// Mounts the bike at once.
  explicit JazdaAnimation(Malpa& monkey);

  void Reset() override;

private:
  void onBegin() override;
  bool animate() override;
  void soundMotorUnlessTaken() const;

  Malpa& _monkey;
  /// Null once the ride is over.
  base::Ref<ExtrasBase> _bike;
  int _dustIterator = 0;
};

} // namespace game

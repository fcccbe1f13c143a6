#pragma once

#include "base/Object.h"

#include <string>

namespace game {

class GameSound;
class HammerExtra;

/// How far the arms and the body pitch, in degrees, at the wind-back (max) and at impact (boom).
struct SwingAngles {
  int MlotActorMaxRotX = -45;
  int MlotActorBoomRotX = 45;
  int BodyActorMaxRotX = -45;
  int BodyActorBoomRotX = 45;
};

/// What one hammer can do, and what it costs.
class HammerSettings {
public:
  /// An enemy this close to a hit is smashed, not thrown.
  double SmashDist = 0;
  /// Grades, 1 to 3.
  unsigned Speed = 0;
  unsigned Strength = 0;
  /// In gold.
  double Cost = 0;
  SwingAngles swing;
  base::Ref<GameSound> HitSound;
  /// Never null on a hammer.
  base::Ref<HammerExtra> Extra;
  /// Simple HTML, for the store.
  std::string InfoText;

  /// Seconds added to each half-second swing; negative.
  double AnimSpeedAddon() const;
  /// Added to the power of every strike.
  int HitPowerAddon() const;

  // The hit sounds that the hammers share.
  static const base::Ref<GameSound>& Sound1();
  static const base::Ref<GameSound>& Sound2();
  static const base::Ref<GameSound>& ToySound();
};

} // namespace game

#pragma once

#include "base/Object.h"

namespace game {

class EnemyBase;
class Hit;

/// A hammer's special ability. This base is the one of hammers that have none.
class HammerExtra : public base::Object {
public:
  /// A hit has found an enemy within smash distance.
  virtual void registerSmash(Hit& /*hit*/) {}
  /// A hit has reached an enemy, and the enemy has reacted.
  virtual void registerEnemyHit(Hit& /*hit*/, EnemyBase& /*target*/) {}
  /// A hit has been made.
  virtual void registerHit(Hit& /*hit*/) {}

  /// Scales how long the rocket monkeys' spells last.
  virtual double SpellMultipleNumber() const { return 1; }
  /// Scales the coins that a smashed enemy spills.
  virtual double GoldMultipleNumber() const { return 1; }
  virtual double NightFogDistanceMultiplyNumber() const { return 1; }
};

/// Hammer 3's ability: twice the coins.
class DoubleGoldExtra final : public HammerExtra {
public:
  double GoldMultipleNumber() const override { return 2; }
};

} // namespace game

#pragma once

#include "base/Callback.h"

namespace game {

class EnemyBase;
class Hit;

/// The live hits, oldest first.
class HitFactory {
public:
  HitFactory() = delete;

  static void AddHit(const base::Ref<Hit>& hit);
  static void RemoveHit(Hit& hit);
  /// Drops every live hit without ending it: no combo is reported.
  static void Clear();

  /// The oldest hit that reaches the enemy, or null. Later hits are not asked.
  static base::Ref<Hit> IsHitted(EnemyBase& target);

  static bool IsWorking() { return liveCount() > 0; }
  static std::size_t liveCount();

  /// The listeners are called each time the last live hit goes.
  static void addOnStopListener(const base::Callback<>& listener);
  static void removeOnStopListener(const base::Callback<>& listener);
};

} // namespace game

#pragma once

#include "base/Object.h"

#include <vector>

namespace game {

class EnemyBase;
class ExtrasBase;
class Hit;

/// What one enemy wears. It keeps every item until `ClearResources`, also one that has flown off.
class ExtrasInventory {
public:
  explicit ExtrasInventory(EnemyBase& owner) : _owner(owner) {}

  // What the worn items add to the enemy's speed and gravity.
  double SpeedVal() const;
  double GravityVal() const;

  // Neither minds being repeated. During `onHit` they take effect when every item has reacted.
  void addExtras(const base::Ref<ExtrasBase>& item);
  void removeExtras(ExtrasBase& item);

  /// Lets every worn item react to a hit on the enemy.
  void onHit(Hit& hit);

  /// Removes the worn items without an animation.
  void Clear();
  /// Also those that are still flying or fading, and forgets them all.
  void ClearResources();

private:
  using Items = std::vector<base::Ref<ExtrasBase>>;

  EnemyBase& _owner;
  Items _worn;
  Items _all;
  bool _locked = false;
  Items _queuedRemovals;
  Items _queuedAdditions;
};

} // namespace game

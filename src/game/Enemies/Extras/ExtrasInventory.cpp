/*
 * Tracks what an enemy wears and passes hits on to it. Items may leave while they react, so a hit
 * locks the list, and changes made meanwhile are queued until the loop is over. `_all` also keeps
 * the items no longer worn, so that they can still be cleared away.
 */
#include "game/Enemies/Extras/ExtrasInventory.h"

#include "game/Enemies/Extras/ExtrasBase.h"
#include "game/Utils/VectorUtils.h"

#include <utility>

namespace game {

double ExtrasInventory::SpeedVal() const {
  double total = 0;
  for (const auto& item : _worn) {
    total += item->SpeedVal();
  }
  return total;
}

double ExtrasInventory::GravityVal() const {
  double total = 0;
  for (const auto& item : _worn) {
    total += item->GravityVal();
  }
  return total;
}

void ExtrasInventory::addExtras(const base::Ref<ExtrasBase>& item) {
  if (_locked) {
    _queuedAdditions.push_back(item);
    return;
  }
  if (!VectorUtils::contains(_worn, item)) {
    // `Add` may take the item out of another inventory, which clears `owner`, so the new owner is
    // set afterwards.
    item->Add(*this);
    item->owner = &_owner;
    _worn.push_back(item);
  }
  VectorUtils::addOnce(_all, item);
}

void ExtrasInventory::removeExtras(ExtrasBase& item) {
  if (_locked) {
    _queuedRemovals.push_back(base::share(&item));
  } else if (std::erase(_worn, base::share(&item)) > 0) {
    item.owner = nullptr;
  }
}

void ExtrasInventory::onHit(Hit& hit) {
  _locked = true;
  for (const auto& item : _worn) {
    item->onHit(hit);
  }
  _locked = false;

  // Removals run before additions, so an item in both queues ends up worn.
  for (const auto& item : std::exchange(_queuedRemovals, {})) {
    removeExtras(*item);
  }
  for (; !_queuedAdditions.empty(); _queuedAdditions.pop_back()) {
    addExtras(_queuedAdditions.back());
  }
}

void ExtrasInventory::Clear() {
  // Loops over a copy, since each `Remove` erases its item from `_worn`.
  for (const auto& item : Items(_worn)) {
    item->Remove();
  }
}

void ExtrasInventory::ClearResources() {
  Clear();
  for (const auto& item : std::exchange(_all, {})) {
    item->Remove();
  }
}

} // namespace game

/*
 * Joins an enemy's rig and worn items to its own scene node.
 */
#include "game/Enemies/EnemyBase.h"

namespace game {

EnemyBase::EnemyBase() {
  addChild(base::share(&model.root()));
}

void EnemyBase::addItem(const base::Ref<ExtrasBase>& extra) {
  inventory.addExtras(extra);
  model.addExtras(extra);
}

} // namespace game

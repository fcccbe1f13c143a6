/*
 * Takes an item from its wearer to its end: out of the inventory, into the scene, and through an
 * animation stepped in each game frame. The two animated ways out share these steps and differ in
 * the animation they start. The plain `Remove` skips the animation or cuts short one that is
 * running.
 */
#include "game/Enemies/Extras/ExtrasBase.h"

#include "game/Constants/Consts.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/Animations/DieAnimationSequencer.h"
#include "game/Enemies/Animations/WhiteFade.h"
#include "game/Enemies/EnemyBase.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "game/World.h"

#include <utility>

namespace game {

ExtrasBase::ExtrasBase(base::Ref<scene::Mesh> mesh) : _mesh(std::move(mesh)) {
  addChild(_mesh);
}

double ExtrasBase::Weight() const {
  return 2 * World::gravity;
}

void ExtrasBase::setMaterial(const base::Ref<scene::Material>& material) {
  _mesh->material = material;
}

void ExtrasBase::Add(ExtrasInventory& inventory) {
  // An item is in one inventory at most: a different one makes it leave the first, and the same
  // one changes nothing.
  if (_inventory != &inventory) {
    leaveInventory();
    _inventory = &inventory;
  }
}

void ExtrasBase::Remove(Hit& hit) {
  // The coins need the wearer's position, so they spill before `leaveInventory` can clear `owner`.
  if (owner && hit.isSmash(*owner)) {
    EfektyFactory::GoldVulcan(owner->scenePosition(), Consts::SmashCoinsRadius, CoinsForSmash());
  }
  leaveInventory();
  moveIntoScene();
  startDestruction(hit.getDieAnimator(*this));
}

void ExtrasBase::RemoveWithStandardAnim() {
  leaveInventory();
  moveIntoScene();
  startDestruction(base::make<StandardDestroy>(*this));
}

void ExtrasBase::Remove() {
  // The inventory and the parent may hold the last references, and the item still has work to do
  // after they let go.
  const auto self = base::hold(this);
  leaveInventory();
  // Before the item is detached: a whirl hands what it holds back to the scene.
  if (_destruction) {
    _destruction->Reset();
  }
  endDestruction();
}

void ExtrasBase::leaveInventory() {
  if (_inventory) {
    // The pointer is cleared before the call, so a nested or repeated departure finds nothing to
    // leave.
    std::exchange(_inventory, nullptr)->removeExtras(*this);
  }
}

void ExtrasBase::moveIntoScene() {
  // Read while the item still hangs on the rig, because its position there means nothing under the
  // new parent.
  setTransform(sceneTransform());
  World::scene->addChild(base::share(this));
}

void ExtrasBase::startDestruction(base::Ref<AnimationBase> animation) {
  _destruction = std::move(animation);
  _destruction->AddOnComplete({this, &ExtrasBase::endDestruction});
  EventCenterEngine::instance().gameEnterFrame.add({this, &ExtrasBase::stepDestruction});
}

void ExtrasBase::stepDestruction() {
  _destruction->NextFrame();
}

void ExtrasBase::endDestruction() {
  EventCenterEngine::instance().gameEnterFrame.remove({this, &ExtrasBase::stepDestruction});
  _destruction = nullptr;
  removeFromParent();
}

} // namespace game

/*
 * Builds a bike out of the shared model's geometry and lets a hit carry it off. The wheels are a
 * separate mesh, so a change of material has to reach both.
 */
#include "game/Enemies/Extras/ElectricBike.h"

#include "game/AssetsPackage/Grafika.h"
#include "game/Enemies/EnemyBase.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "game/Music/SoundSlot.h"

namespace game {
namespace {

/// Shared by all bikes.
SoundSlot crashSound;

} // namespace

ElectricBike::ElectricBike()
    : ExtrasBase(base::make<scene::Mesh>(Grafika::Rower()->geometry, Grafika::Rower()->material)) {
  const auto& wheels = static_cast<const scene::Mesh&>(*Grafika::Rower()->children().at(0));
  _wheels = base::make<scene::Mesh>(wheels.geometry, Material());
  mesh().addChild(_wheels);
  mesh().setRotationY(180);
}

void ElectricBike::setMaterial(const base::Ref<scene::Material>& material) {
  ExtrasBase::setMaterial(material);
  _wheels->material = material;
}

void ElectricBike::onHit(Hit& hit) {
  // Asked before `Remove`, since leaving the inventory can clear `owner`.
  if (hit.isSmash(*owner)) {
    crashSound.playIfFree("/music/inne/bike/crash.mp3");
  }
  Remove(hit);
}

} // namespace game

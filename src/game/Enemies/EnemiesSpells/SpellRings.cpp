/*
 * Picks two meshes by name out of a model file that loads in the background, and puts them into
 * the scene around the heroine or takes them out. Turning and fading are left to the spells.
 */
#include "game/Enemies/EnemiesSpells/SpellRings.h"

#include "game/AssetsPackage/DeviceConfig.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/World.h"
#include "scene/AssetLibrary.h"

namespace game {

SpellRings::SpellRings(const char* file, const char* nameSpace, double scale) : _scale(scale) {
  scene::AssetLibrary::instance().load(DeviceConfig::GetPath(file), nameSpace,
                                       {this, &SpellRings::parseAsset});
}

// Called with one asset at a time; whatever isn't one of the two named meshes is passed over.
void SpellRings::parseAsset(const scene::Asset& asset) {
  if (asset.mesh && (asset.mesh->name == "PlusX" || asset.mesh->name == "MinusX")) {
    asset.mesh->scaleBy(_scale);
    (asset.mesh->name == "PlusX" ? PlusX : MinusX) = asset.mesh;
  }
}

void SpellRings::show() const {
  constexpr base::Vec3 offset{0, 40, 0};
  for (const auto& ring : {PlusX, MinusX}) {
    ring->setPosition(Mlotek::Position() + offset);
    // The last cast left the ring turned, and the spells' spins start from here.
    ring->setRotationY(0);
    World::scene->addChild(ring);
  }
}

void SpellRings::hide() const {
  PlusX->removeFromParent();
  MinusX->removeFromParent();
}

} // namespace game

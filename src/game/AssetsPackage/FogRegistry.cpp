/*
 * Tracks materials through weak references and writes fog into the living ones. setFog also
 * remembers the fog for later arrivals, which get it from add.
 */
#include "game/AssetsPackage/FogRegistry.h"

#include <algorithm>

namespace game {

using Entry = base::Weak<scene::Material>;

void FogRegistry::add(scene::Material& material) {
  // Entries of destroyed materials are cleared out here, so the list does not grow with every
  // material ever made.
  std::erase_if(_materials, [](const Entry& entry) { return !entry; });
  if (std::ranges::find(_materials, &material, &Entry::get) == _materials.end()) {
    _materials.emplace_back(&material);
    material.fog = _fog;
  }
}

void FogRegistry::remove(const scene::Material& material) {
  std::erase_if(_materials, [&](const Entry& entry) { return entry.get() == &material; });
}

std::size_t FogRegistry::size() const {
  return static_cast<std::size_t>(std::ranges::count_if(_materials, &Entry::get));
}

void FogRegistry::setFog(const scene::Fog& fog) {
  _fog = fog;
  for (const Entry& material : _materials) {
    if (material) {
      material->fog = fog;
    }
  }
}

// _fog keeps its own far distance, so a material added afterwards starts with that of the last
// setFog.
void FogRegistry::setFarDistance(double distance) {
  for (const Entry& material : _materials) {
    if (material && material->fog) {
      material->fog->farDistance = distance;
    }
  }
}

} // namespace game

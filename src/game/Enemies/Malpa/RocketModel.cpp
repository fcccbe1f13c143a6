/*
 * Collects the three named meshes of the rocket model and gives each head it hands out a separate
 * material.
 */
#include "game/Enemies/Malpa/RocketModel.h"

#include "game/AssetsPackage/AtfLoader.h"
#include "game/AssetsPackage/Grafika.h"
#include "scene/AssetLibrary.h"

namespace game {

void RocketModel::parseAsset(const scene::Asset& asset) {
  if (!asset.mesh) {
    return;
  }
  if (asset.mesh->name == "body") {
    _body = asset.mesh;
    AtfLoader::loadMaterial(*_body);
  } else if (asset.mesh->name == "head") {
    _head = asset.mesh;
  } else if (asset.mesh->name == "fire") {
    _fire = asset.mesh;
  }
}

void RocketModel::parsed() const {
  require(_head, "head");
  require(_body, "body");
  require(_fire, "fire");
}

base::Ref<scene::Mesh> RocketModel::getHead() const {
  // A fresh material lets one head change colour without the others. If the file's head has no
  // colour material, the defaults stay.
  auto material = base::make<scene::ColorMaterial>();
  if (const auto original = _head->colorMaterial()) {
    material->color = original->color;
    material->bothSides = original->bothSides;
  }
  // Must come before the clone, which moves `material` away.
  Grafika::addMaterial(*material);
  return clone(_head, std::move(material));
}

} // namespace game

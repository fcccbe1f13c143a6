/*
 * Sorts the meshes of a model file by name as they arrive, checks them at the end and hands out
 * copies.
 */
#include "game/Enemies/Malpa/MonkeyModel.h"

#include "game/AssetsPackage/AtfLoader.h"
#include "game/Constants/Consts.h"
#include "game/SceneExtensions/WTextureMaterial.h"
#include "scene/AssetLibrary.h"

namespace game {
namespace {

// Shared by all models: a later file that has these meshes replaces them, and one without leaves
// them alone.
base::Ref<scene::Mesh> helmet;
base::Ref<scene::Mesh> parachute;

base::Ref<scene::Mesh> wornCopyOf(const scene::Mesh& source) {
  auto material = base::make<WTextureMaterial>(source.textureMaterial()->texture);
  material->bothSides = true;
  auto copy = base::make<scene::Mesh>(source.geometry, std::move(material));
  copy->name = source.name;
  copy->setScale(Consts::HARACTER_SCALE);
  return copy;
}

} // namespace

void MonkeyModel::parseAsset(const scene::Asset& asset) {
  if (!asset.mesh) {
    return;
  }
  // The table holds references, so assigning to `place` below writes the member or the shared mesh
  // itself.
  const std::pair<std::string_view, base::Ref<scene::Mesh>&> places[] = {
      {"head", _head}, {"body", _body}, {"rLeg", _rLeg},  {"lLeg", _lLeg},
      {"rArm", _rArm}, {"lArm", _lArm}, {"kask", helmet}, {"spadochron", parachute}};
  for (const auto& [name, place] : places) {
    if (name == asset.mesh->name) {
      place = asset.mesh;
    }
  }
  // The head and limbs are cloned with the body's material, so theirs need no loading.
  if (asset.mesh == _body || asset.mesh == helmet || asset.mesh == parachute) {
    AtfLoader::loadMaterial(*asset.mesh);
  }
}

void MonkeyModel::parsed() const {
  require(_head, "head");
  require(_body, "body");
  require(_rArm, "rArm");
  require(_lArm, "lArm");
}

base::Ref<scene::Mesh> MonkeyModel::GetHelmet() {
  // Checked on request and not in parsed(), so a file without a helmet still loads.
  require(helmet, "kask");
  return wornCopyOf(*helmet);
}

base::Ref<scene::Mesh> MonkeyModel::GetParashute() {
  require(parachute, "spadochron");
  return wornCopyOf(*parachute);
}

} // namespace game

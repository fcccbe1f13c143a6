/*
 * Handles one hammer's ownership, store pictures and model. Ownership is restored in the
 * constructor, while the model has its own cycle: startLoading requests the file, parseAsset sorts
 * what arrives into materials, the hammer mesh and two markers, and parsed checks the set, lets a
 * subclass react in modelParsed and then calls finishLoading. Dispose undoes all of this, so that
 * a later load starts afresh.
 */
#include "game/MlotekPackage/Hammers/HammerBase.h"

#include "base/Error.h"
#include "game/Achievments/AchievementsControllerBase.h"
#include "game/AssetsPackage/AtfLoader.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Main.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/LoadableAtfTexture.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/Ustawienia/DataMenager.h"
#include "game/Ustawienia/DataNames.h"
#include "scene/AssetLibrary.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* activeKey = "_active";

std::string storePicture(const std::string& name) {
  return "MainMenu/upgrades/hammers/" + name;
}

} // namespace

HammerBase::HammerBase(unsigned number, std::string modelPath, HammerSettings hammerSettings)
    : hammerNumber(number), settings(std::move(hammerSettings)), _modelPath(std::move(modelPath)) {
  // DataName and loadData need hammerNumber, which is set by now. Both are final, so no subclass
  // override is missed while the object is still under construction.
  DataMenager::Instance().loadItem(*this);
}

void HammerBase::Unlock() {
  // Unlocking an owned hammer does nothing, so there is no second save or statistics refresh.
  if (!_active) {
    _active = true;
    DataMenager::Instance().saveItem(*this);
    Main::MainAchievemtController().RefreshWorldStatistics();
  }
}

void HammerBase::Equip() const {
  Inventory::instance()->EquipHammer(hammerNumber);
}

AssetInfo HammerBase::getStoreImage(const TextureCallback& onComplete) const {
  return Menu::assetColection().LoadTexture(storePicture(std::to_string(hammerNumber)), onComplete);
}

void HammerBase::getDisabledStoreHammerImage(const TextureCallback& onComplete) {
  static LoadableAtfTexture picture(storePicture("disabled"));
  picture.Get(onComplete);
}

void HammerBase::getEquippedStoreHammerImage(const TextureCallback& onComplete) {
  static LoadableAtfTexture picture(storePicture("equipped"));
  picture.Get(onComplete);
}

void HammerBase::getEquippedBtnImage(const TextureCallback& onComplete) {
  static LoadableAtfTexture picture(storePicture("equip"));
  picture.Get(onComplete);
}

void HammerBase::startLoading() {
  // The path also serves as the library namespace, which Dispose removes under the same name.
  scene::AssetLibrary::instance().load(_modelPath, _modelPath, {this, &HammerBase::parseAsset},
                                       {this, &HammerBase::parsed});
}

void HammerBase::parseAsset(const scene::Asset& asset) {
  if (const auto material = asset.textureMaterial()) {
    Grafika::addMaterial(*material);
    _materials.push_back(material);
  } else if (asset.mesh && asset.mesh->name == "mlot") {
    _mlot = asset.mesh;
    AtfLoader::loadMaterial(*_mlot);
  } else if (asset.mesh && (asset.mesh->name == "front" || asset.mesh->name == "back")) {
    asset.mesh->visible = false;
    (asset.mesh->name == "front" ? _front : _back) = asset.mesh;
  }
}

void HammerBase::parsed() {
  // All three meshes are required here, so modelParsed and the load listeners can rely on them.
  if (!_mlot || !_front || !_back) {
    throw base::FileError(_modelPath, "the hammer or one of its two markers is missing");
  }
  modelParsed();
  finishLoading();
}

base::Ref<scene::TextureMaterial> HammerBase::findMaterial(std::string_view name) const {
  const auto found = std::ranges::find(_materials, name, &scene::Material::name);
  return found == _materials.end() ? nullptr : *found;
}

void HammerBase::Dispose() {
  // Each material that parseAsset added to Grafika has to be removed from it before the list is
  // cleared. The mesh checks below allow for a load abandoned halfway.
  for (const auto& material : _materials) {
    Grafika::removeMaterial(*material);
  }
  _materials.clear();
  if (_mlot && _mlot->material) {
    _mlot->material->dispose();
  }
  for (auto* mesh : {&_mlot, &_front, &_back}) {
    if (*mesh) {
      (*mesh)->dispose();
      *mesh = nullptr;
    }
  }
  scene::AssetLibrary::instance().removeNamespace(_modelPath);
  resetLoading();
}

std::string HammerBase::DataName() const {
  return std::string(DataNames::MLOTEK_NAME) + "." + std::to_string(hammerNumber);
}

void HammerBase::saveData(runtime::Store& store) const {
  store.set(activeKey, _active);
}

void HammerBase::loadData(const runtime::Store& store) {
  // With nothing saved yet, only hammer 1 counts as owned. That default is then saved at once.
  _active = store.getBool(activeKey, hammerNumber == 1);
  if (!store.has(activeKey)) {
    DataMenager::Instance().saveItem(*this);
  }
}

} // namespace game

/*
 * Loads a level's scenery file and sorts what arrives into the terrain's scene. Init starts the
 * load; the library then reports assets one by one to parseAsset, and the end of the file to
 * parsed. Meshes may start texture loads of their own, so completion depends on two things: the
 * file being parsed and the count of pending textures being zero. Both paths run the same check,
 * and whichever finishes last fires the callback.
 */
#include "game/DodatkiPoziomu.h"

#include "game/AssetsPackage/AtfLoader.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Constants/Consts.h"
#include "game/Teren.h"
#include "game/Utils/ObjectConteinerUtils.h"
#include "scene/AssetLibrary.h"

namespace game {
namespace {

// Materials with these names are neither registered with Grafika nor listed for disposal here.
bool staysClearOfFog(const scene::Material& material) {
  return material.name == "SunRay" || material.name == "CaveMat";
}

/// The terrain's list for a prop of that name; null for one that stands still.
std::vector<base::Ref<scene::Mesh>>* spinList(Teren& teren, const std::string& name) {
  if (name.starts_with("xrot")) {
    return &teren.xRotList;
  }
  if (name.starts_with("yrot")) {
    return &teren.yRotList;
  }
  return name.starts_with("zrot") ? &teren.zRotList : nullptr;
}

} // namespace

DodatkiPoziomu::DodatkiPoziomu(std::string daePath)
    : _daePath(std::move(daePath)), _dodatkiObject(base::make<scene::Node>()),
      _animatedObjects(base::make<scene::Node>()) {
  _dodatkiObject->setScale(Consts::DODATKI_SCALE);
  // Spinning props hang below the still ones' node, so they share its scale and leave the terrain
  // with it.
  _dodatkiObject->addChild(_animatedObjects);
}

void DodatkiPoziomu::Init(Teren& teren, base::Callback<> loadedFun) {
  _teren = &teren;
  _loadedFunction = std::move(loadedFun);
  // For roz 0 and nr 2 this is "teren0_2". A name per level keeps its assets apart from other
  // levels' and lets dispose drop them as a group.
  _assetNamespace = "teren" + std::to_string(teren.roz) + "_" + std::to_string(teren.nr);
  teren.addChild(_dodatkiObject);
  scene::AssetLibrary::instance().load(_daePath, _assetNamespace,
                                       {this, &DodatkiPoziomu::parseAsset},
                                       {this, &DodatkiPoziomu::parsed});
}

void DodatkiPoziomu::parseAsset(const scene::Asset& asset) {
  if (asset.mesh) {
    place(asset.mesh);
    loadOwnTexture(*asset.mesh);
  } else if (asset.textureMaterial() && !staysClearOfFog(*asset.material)) {
    Grafika::addMaterial(*asset.material);
    _materials.push_back(asset.material);
  }
}

void DodatkiPoziomu::parsed() {
  _isParsed = true;
  reportIfLoaded();
}

void DodatkiPoziomu::place(const base::Ref<scene::Mesh>& mesh) {
  // The ground is handed to the terrain and still goes on to be added to the scenery below, as its
  // name has no rotation prefix.
  if (mesh->name == "teren") {
    _teren->addTeren(mesh);
  }
  if (auto* spinning = spinList(*_teren, mesh->name)) {
    // The mesh is listed on the terrain by its axis and also put in the scene; the list alone
    // would not show it.
    spinning->push_back(mesh);
    _animatedObjects->addChild(mesh);
  } else {
    _dodatkiObject->addChild(mesh);
  }
}

void DodatkiPoziomu::loadOwnTexture(scene::Mesh& mesh) {
  // The material is read from the mesh only when the texture has arrived, not when loading starts.
  const auto arrived = [this, &mesh] {
    _materials.push_back(mesh.material);
    --_texturesToLoad;
    reportIfLoaded();
  };
  if (AtfLoader::loadMaterial(mesh, {this, arrived})) {
    ++_texturesToLoad;
  }
}

void DodatkiPoziomu::reportIfLoaded() {
  // The count can drop to 0 between two meshes while the file is still being read. The parsed flag
  // keeps that from being reported as the end.
  if (isLoaded()) {
    _loadedFunction();
  }
}

void DodatkiPoziomu::dispose() {
  // Materials are taken out of Grafika before they are disposed of, so that it is not left holding
  // disposed ones.
  for (const base::Ref<scene::Material>& material : _materials) {
    Grafika::removeMaterial(*material);
    material->dispose();
  }
  _materials.clear();
  ObjectConteinerUtils::removeChilds(*_dodatkiObject, true);
  _dodatkiObject->removeFromParent();
  scene::AssetLibrary::instance().removeNamespace(_assetNamespace);
  Object::dispose();
}

} // namespace game

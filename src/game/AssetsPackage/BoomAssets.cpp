/*
 * Loads one model file, keeps its meshes by name and hands out textured copies through the
 * getters. load must run first, and a copy can be made only once parseAsset has stored the shape
 * and it carries a texture material; until then copyOf throws.
 */
#include "game/AssetsPackage/BoomAssets.h"

#include "base/Error.h"
#include "game/AssetsPackage/AtfLoader.h"
#include "game/SceneExtensions/WTextureMaterial.h"
#include "scene/AssetLibrary.h"
#include "scene/Geometry.h"
#include "scene/Mesh.h"

#include <map>

namespace game {
namespace {

constexpr const char* path = "/Assets/boom/boom.awd";

/// The file's meshes, by name.
std::map<std::string, base::Ref<scene::Mesh>> shapes;

class BoomMesh final : public scene::Mesh {
public:
  using Mesh::Mesh;

  void dispose() override {
    material->dispose();
    Mesh::dispose();
  }
};

base::Ref<scene::Mesh> copyOf(const std::string& name, bool bothSides) {
  const auto found = shapes.find(name);
  if (found == shapes.end() || !found->second->textureMaterial()) {
    throw base::FileError(path, "it has no textured mesh called " + name);
  }
  const scene::Mesh& shape = *found->second;
  auto material = base::make<WTextureMaterial>(shape.textureMaterial()->texture);
  material->alphaBlending = true;
  material->bothSides = bothSides;
  return base::make<BoomMesh>(shape.geometry, material);
}

} // namespace

void BoomAssets::load() {
  if (!_loaded) {
    _loaded = true;
    scene::AssetLibrary::instance().load(path, path, {this, &BoomAssets::parseAsset});
  }
}

base::Ref<scene::Mesh> BoomAssets::GetStandardMesh() {
  return copyOf("standard", true);
}

base::Ref<scene::Mesh> BoomAssets::GetForwardMesh() {
  return copyOf("forward", true);
}

base::Ref<scene::Mesh> BoomAssets::GetWhirlMesh() {
  return copyOf("twirl", false);
}

void BoomAssets::parseAsset(const scene::Asset& asset) {
  if (asset.mesh) {
    // The geometry is scaled once, here, since the copies share it; scaling in copyOf would
    // enlarge it 50 times again with each copy.
    asset.mesh->geometry->scale(ScaleNumber);
    shapes[asset.mesh->name] = asset.mesh;
    // The texture arrives in a later frame and is set on the same mesh object that shapes holds,
    // so copyOf sees it.
    AtfLoader::loadMaterial(*asset.mesh);
  }
}

} // namespace game

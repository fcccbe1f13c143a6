/*
 * Defers each texture request, then answers it from a weak cache keyed by path or by creating the
 * texture from the file. loadMaterial goes through the same load and dresses a mesh with the
 * result.
 */
#include "game/AssetsPackage/AtfLoader.h"

#include "game/AssetsPackage/DeviceConfig.h"
#include "game/SceneExtensions/WTextureMaterial.h"
#include "gpu/Texture.h"
#include "runtime/Loader.h"
#include "scene/Mesh.h"

#include <map>

namespace game {
namespace {

base::Ref<gpu::Texture> textureOf(const std::string& path) {
  static std::map<std::string, std::weak_ptr<gpu::Texture>> inUse;

  auto texture = inUse[path].lock();
  // A texture may still be referenced after its disposal, so a live entry alone is not enough to
  // reuse it.
  if (!texture || texture->isDisposed()) {
    texture = gpu::Texture::fromCompressed(runtime::readBytes(path), path);
    inUse[path] = texture;
  }
  return texture;
}

} // namespace

void AtfLoader::load(std::string path, base::Callback<const base::Ref<gpu::Texture>&> onLoaded) {
  runtime::defer(base::Callback<>::unowned([path = std::move(path), onLoaded] {
    if (onLoaded) {
      onLoaded(textureOf(path));
    }
  }));
}

bool AtfLoader::loadMaterial(scene::Mesh& target, base::Callback<> onLoaded) {
  const auto path = target.userData.find(ExtraTexVar);
  if (path == target.userData.end()) {
    return false;
  }
  const auto dress = [&target, onLoaded](const base::Ref<gpu::Texture>& texture) {
    target.material = base::make<WTextureMaterial>(texture);
    target.material->bothSides = true;
    onLoaded();
  };
  // The mesh is the callback's owner because dress captures it by reference and runs after this
  // call has returned.
  load(DeviceConfig::GetPath(path->second), {&target, dress});
  return true;
}

} // namespace game

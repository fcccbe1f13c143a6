/*
 * Keeps a texture material registered with Grafika from construction until dispose, which notifies
 * listeners before removing it.
 */
#include "game/SceneExtensions/WTextureMaterial.h"

#include "game/AssetsPackage/Grafika.h"

namespace game {

WTextureMaterial::WTextureMaterial(base::Ref<gpu::Texture> texture, bool smooth, bool repeat,
                                   bool mipmap)
    : TextureMaterial(std::move(texture), smooth, repeat, mipmap) {
  Grafika::addMaterial(*this);
}

void WTextureMaterial::dispose() {
  // Keeps the object alive if a listener drops the last other reference.
  const auto self = base::hold(this);
  _onDispose.dispatch();
  _onDispose.clear();
  Grafika::removeMaterial(*this);
  TextureMaterial::dispose();
}

} // namespace game

/*
 * Connects an effect to the game's frame event and loads its pictures. Materials are returned at
 * once without a texture, and each callback fills one in; the last one outstanding triggers
 * onPicturesLoaded.
 */
#include "game/Efekty/Effect.h"

#include "game/EventCenter/EventCenterEngine.h"
#include "game/SceneExtensions/WTextureMaterial.h"
#include "gpu/Texture.h"
#include "runtime/Loader.h"

namespace game {

void Effect::Start() {
  EventCenterEngine::instance().gameEnterFrame.add({this, &Effect::step});
}

void Effect::Stop() {
  EventCenterEngine::instance().gameEnterFrame.remove({this, &Effect::step});
}

base::Ref<WTextureMaterial> Effect::loadMaterial(const std::string& path, bool smooth) {
  auto material = base::make<WTextureMaterial>(nullptr, smooth, false, false);
  material->alphaBlending = true;
  // Counted before the load is requested, so the callback never counts down a picture that was not
  // yet counted.
  ++_picturesLoading;
  runtime::loadBitmap(path, {this, [this, material](const base::Ref<runtime::Bitmap>& picture) {
                               material->texture = gpu::Texture::fromBitmap(*picture);
                               if (--_picturesLoading == 0) {
                                 onPicturesLoaded();
                               }
                             }});
  return material;
}

} // namespace game

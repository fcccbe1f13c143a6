/*
 * Turns one catalogue entry into a texture in steps: Load checks the type and defers, fileArrived
 * waits for the menu animations if asked to, and makeTexture reads the file and tells the
 * listeners.
 */
#include "game/MainMenu/Utils/DynamicTextureLoader.h"

#include "base/Error.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "runtime/Loader.h"
#include "ui/AnimationGroup.h"
#include "ui/Texture.h"

#include <utility>

namespace game {

DynamicTextureLoader::DynamicTextureLoader(AssetInfo info, const TextureCallback& onComplete)
    : _info(std::move(info)) {
  _onComplete.add(onComplete);
}

void DynamicTextureLoader::Load() {
  if (_info.Type != "jpg" && _info.Type != "png" && _info.Type != "atf") {
    throw base::Error("Unsuported file type : " + _info.Type);
  }
  runtime::defer(holding(&DynamicTextureLoader::fileArrived));
}

void DynamicTextureLoader::TriggerTextureCreated(const TextureCallback& onComplete) {
  if (_data) {
    // Passes a copy of the reference, because the callback may dispose the loader and so clear
    // `_data`.
    onComplete(base::Ref<AtfLoadedData>(_data));
  } else {
    _onComplete.add(onComplete);
  }
}

void DynamicTextureLoader::dispose() {
  Object::dispose();
  _info = {};
  _onComplete.clear();
  // Data and loader dispose each other; emptying `_data` first ends the circle, since the second
  // call finds null.
  if (const auto data = std::exchange(_data, nullptr)) {
    data->dispose();
  }
}

base::Callback<> DynamicTextureLoader::holding(void (DynamicTextureLoader::*step)()) {
  return {this, std::bind_front(step, base::share(this))};
}

void DynamicTextureLoader::fileArrived() {
  if (waitForNoAnim) {
    ui::menuAnimations().whenIdle(holding(&DynamicTextureLoader::makeTexture));
  } else {
    makeTexture();
  }
}

void DynamicTextureLoader::makeTexture() {
  auto texture = readTexture(_info.Path, _info.Name);
  // Layouts count in the catalogue's units, however fine the picture is.
  texture->setSize(_info.Size.x, _info.Size.y);

  const auto data = base::make<AtfLoadedData>(std::move(texture), _info, this);
  // Stored before the dispatch, so that a listener that calls TriggerTextureCreated is answered at
  // once.
  _data = data;
  _onComplete.dispatch(data);
  _onComplete.clear();
}

} // namespace game

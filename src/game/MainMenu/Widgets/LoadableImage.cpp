/*
 * Asks the page's collection for its picture and adds it as a child when it arrives.
 */
#include "game/MainMenu/Widgets/LoadableImage.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/AssetColection.h"

namespace game {

void LoadableImage::deepDispose() {
  if (_data) {
    _data->dispose();
  }
  dispose();
}

void LoadableImage::startLoading() {
  Menu::assetColection().LoadTexture(_assetName, {this, &LoadableImage::arrived}, registered);
}

void LoadableImage::arrived(const base::Ref<AtfLoadedData>& data) {
  _data = data;
  addChild(data->CreateImageFromTexture());
  // Comes last, because a listener may measure the picture or release this object.
  finishLoading();
}

} // namespace game

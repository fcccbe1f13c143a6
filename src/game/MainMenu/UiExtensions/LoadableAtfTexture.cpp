#include "game/MainMenu/UiExtensions/LoadableAtfTexture.h"

#include "game/Constants/AssetInfos/AssetDataInfo.h"
#include "game/MainMenu/Utils/DynamicTextureLoader.h"

namespace game {

void LoadableAtfTexture::Get(const TextureCallback& onLoaded) {
  if (_data) {
    onLoaded(_data);
    return;
  }
  _listeners.add(onLoaded);
  if (!_isLoading) {
    _isLoading = true;
    // Past the page's collection, which might hand out a copy that it frees with the page.
    base::make<DynamicTextureLoader>(AssetDataInfo::GetAssetDataInfo(_name),
                                     TextureCallback(this, &LoadableAtfTexture::arrived))
        ->Load();
  }
}

void LoadableAtfTexture::arrived(const base::Ref<AtfLoadedData>& data) {
  _data = data;
  _listeners.dispatch(data);
  _listeners.clear();
}

} // namespace game

#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

namespace game {

class AssetColection;

/// The pictures that the store's cards share.
struct StoreTextures {
  /// Where the cards load their own pictures, so that those go when the store closes.
  base::Ref<AssetColection> cards;
  /// A strike card's background, and the pip of one of its levels.
  base::Ref<AtfLoadedData> upgradeTexture;
  base::Ref<AtfLoadedData> LevelTexture;
  base::Ref<AtfLoadedData> infoTexture;
  base::Ref<AtfLoadedData> buyButton;
};

} // namespace game

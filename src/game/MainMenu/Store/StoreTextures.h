#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

namespace game {

/// The pictures that the store's cards share.
struct StoreTextures {
  /// A strike card's background, and the pip of one of its levels.
  base::Ref<AtfLoadedData> upgradeTexture;
  base::Ref<AtfLoadedData> LevelTexture;
  base::Ref<AtfLoadedData> infoTexture;
  base::Ref<AtfLoadedData> buyButton;
};

} // namespace game

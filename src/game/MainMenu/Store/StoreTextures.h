#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

namespace game {

/// The pictures that the store's cards share.
struct StoreTextures {
  /// A strike card's background, and the pip of one of its levels.
  base::Ref<AtfLoadedData> upgrade;
  base::Ref<AtfLoadedData> level;
  base::Ref<AtfLoadedData> info;
  base::Ref<AtfLoadedData> buyButton;
};

} // namespace game

#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

namespace game {

/// The pictures from which the store and the map make their buy buttons. Each is handed over at
/// once when it is loaded, otherwise when it arrives.
namespace BuyBtnTextures {

void getBuyButtonTexture(const TextureCallback& onLoaded);
void getUnlockNowButtonTexture(const TextureCallback& onLoaded);

} // namespace BuyBtnTextures

} // namespace game

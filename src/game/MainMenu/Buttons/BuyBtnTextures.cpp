/*
 * Hands out two buy button pictures, each held by a function-local static that is made on the
 * first call and shared by later ones.
 */
#include "game/MainMenu/Buttons/BuyBtnTextures.h"

#include "game/MainMenu/UiExtensions/LoadableAtfTexture.h"

namespace game {

void BuyBtnTextures::getBuyButtonTexture(const TextureCallback& onLoaded) {
  static LoadableAtfTexture texture("MainMenu/upgrades/buyBtn");
  texture.Get(onLoaded);
}

void BuyBtnTextures::getUnlockNowButtonTexture(const TextureCallback& onLoaded) {
  static LoadableAtfTexture texture("MainMenu/przyciski/unlock-now");
  texture.Get(onLoaded);
}

} // namespace game

/*
 * Keeps one texture for the whole run of the program, created by the first request, and passes
 * each request's callback to it.
 */
#include "game/AssetsPackage/MenuAssets.h"

#include "game/MainMenu/UiExtensions/LoadableAtfTexture.h"

namespace game::MenuAssets {

void getAllBananasRewardTex(const TextureCallback& onComplete) {
  static LoadableAtfTexture texture("MainMenu/allBananasSaved");
  texture.Get(onComplete);
}

} // namespace game::MenuAssets

#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

#include <initializer_list>

namespace game {

class AssetColection;

/// A picture of the catalogue, and the member that is to hold it.
struct TextureRequest {
  const char* name;
  base::Ref<AtfLoadedData>& into;
};

/// Loads the pictures into `assets`, and calls back once when all are in. The members that take
/// them belong to the owner of `onComplete`.
void loadTextures(AssetColection& assets, std::initializer_list<TextureRequest> requests,
                  const base::Callback<>& onComplete);

} // namespace game

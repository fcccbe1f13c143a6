#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

/// Pictures that several menu screens share.
namespace game::MenuAssets {

/// The mark for saving every banana; at once when it is loaded.
void getAllBananasRewardTex(const TextureCallback& onComplete);

} // namespace game::MenuAssets

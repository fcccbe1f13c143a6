#pragma once

#include "base/Signal.h"
#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

namespace game {

/// Loads one picture of the catalogue into a UI texture. It keeps itself alive while it loads.
class DynamicTextureLoader final : public base::Object {
public:
  DynamicTextureLoader(AssetInfo info, const TextureCallback& onComplete);

  /// Puts off making the texture until no menu animation runs, so that none of them stutters.
  bool waitForNoAnim = false;

  /// Empty once disposed.
  const std::string& AssetName() const { return _info.Name; }

  void Load();
  /// Calls back at once when the texture exists, otherwise when it does.
  void TriggerTextureCreated(const TextureCallback& onComplete);

  /// Frees the texture. A load under way never reports.
  void dispose() override;

private:
  /// A callback to `step` that holds this loader, and does nothing once the loader is disposed.
  base::Callback<> holding(void (DynamicTextureLoader::*step)());
  void fileArrived();
  void makeTexture();

  AssetInfo _info;
  base::Ref<AtfLoadedData> _data;
  base::Signal<const base::Ref<AtfLoadedData>&> _onComplete;
};

} // namespace game

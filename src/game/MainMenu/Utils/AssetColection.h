#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

#include <vector>

namespace runtime {
class Bitmap;
}

namespace game {

class DynamicTextureLoader;

/// Reads a packaged ".png", ".jpg" or ".atf" file into a UI texture that is called `name`.
base::Ref<ui::Texture> readTexture(const std::string& path, const std::string& name);

/// The textures of one page, freed together when the next page is ready.
///
/// What is loaded with `registered` false stays out of it, is never shared, and lives for as long
/// as something holds it.
class AssetColection final : public base::Object {
public:
  using BitmapCallback = base::Callback<const base::Ref<runtime::Bitmap>&>;

  base::Ref<ui::Texture> CreateTexture(const runtime::Bitmap& picture, bool registered = true);
  /// From a packaged ".png", ".jpg" or ".atf" file, read at once.
  base::Ref<ui::Texture> CreateTexture(const std::string& path, bool registered = true);

  /// Loads a picture by its full packaged path. The result is empty until `onComplete`, which does
  /// not come if the collection is emptied first.
  base::Ref<runtime::Bitmap> LoadBitMap(std::string path, BitmapCallback onComplete,
                                        bool registered = true);

  /// Loads a picture of the catalogue by its logical name. A name that the collection already holds
  /// is shared, and then `onComplete` may run inside this call.
  AssetInfo LoadTexture(const std::string& name, const TextureCallback& onComplete,
                        bool registered = true, bool waitForAnim = false);

  void registerAsset(const base::Ref<base::Object>& asset);
  /// In the order of registration. The collection can be used again.
  void disposeAllAssets();

private:
  base::Ref<DynamicTextureLoader> loaderOf(const std::string& name) const;

  std::vector<base::Ref<base::Object>> _assets;
};

} // namespace game

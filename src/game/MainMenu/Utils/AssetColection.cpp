/*
 * Makes textures and bitmaps from memory, from files read at once or through loaders, and keeps
 * the registered textures and loaders until they are disposed together. LoadTexture first looks
 * among the kept assets for a loader of the same name and starts a new one only if there is none.
 * LoadBitMap keeps nothing: there, registration only ties the callback to the collection.
 */
#include "game/MainMenu/Utils/AssetColection.h"

#include "game/Constants/AssetInfos/AssetDataInfo.h"
#include "game/MainMenu/Utils/DynamicTextureLoader.h"
#include "game/Utils/VectorUtils.h"
#include "runtime/Loader.h"
#include "ui/Texture.h"

#include <utility>

namespace game {

base::Ref<ui::Texture> readTexture(const std::string& path, const std::string& name) {
  if (!path.ends_with(".atf")) {
    return ui::Texture::fromBitmap(runtime::readBitmap(path), name);
  }
  return ui::Texture::fromCompressed(runtime::readBytes(path), path, name);
}

base::Ref<ui::Texture> AssetColection::CreateTexture(const runtime::Bitmap& picture,
                                                     bool registered) {
  auto texture = ui::Texture::fromBitmap(picture);
  registerAsset(registered ? texture : nullptr);
  return texture;
}

base::Ref<ui::Texture> AssetColection::CreateTexture(const std::string& path, bool registered) {
  auto texture = readTexture(path, path);
  registerAsset(registered ? texture : nullptr);
  return texture;
}

base::Ref<runtime::Bitmap> AssetColection::LoadBitMap(std::string path, BitmapCallback onComplete,
                                                      bool registered) {
  // The caller gets this empty bitmap now, and the decoded picture is later moved into the same
  // object, so a reference taken early sees it.
  auto picture = base::make<runtime::Bitmap>();
  const auto arrived = [picture, onComplete](const base::Ref<runtime::Bitmap>& decoded) {
    *picture = std::move(*decoded);
    onComplete(picture);
  };
  using Notice = base::Callback<base::Ref<runtime::Bitmap>>;
  runtime::loadBitmap(std::move(path),
                      registered ? Notice(this, arrived) : Notice::unowned(arrived));
  return picture;
}

AssetInfo AssetColection::LoadTexture(const std::string& name, const TextureCallback& onComplete,
                                      bool registered, bool waitForAnim) {
  AssetInfo info = AssetDataInfo::GetAssetDataInfo(name);
  // What must outlive the page cannot share a texture that goes with it.
  if (const auto held = registered ? loaderOf(name) : nullptr) {
    held->TriggerTextureCreated(onComplete);
    return info;
  }
  const auto loader = base::make<DynamicTextureLoader>(info, onComplete);
  loader->waitForNoAnim = waitForAnim;
  loader->Load();
  registerAsset(registered ? loader : nullptr);
  return info;
}

void AssetColection::registerAsset(const base::Ref<base::Object>& asset) {
  if (asset) {
    VectorUtils::addOnce(_assets, asset);
  }
}

void AssetColection::disposeAllAssets() {
  Object::dispose();
  // The list is taken out first, so an asset registered while the others are disposed goes into
  // the fresh list and leaves this loop valid.
  for (const auto& asset : std::exchange(_assets, {})) {
    asset->dispose();
  }
}

// A disposed loader has lost its name and is passed over here, so asking again for its picture
// starts a new load.
base::Ref<DynamicTextureLoader> AssetColection::loaderOf(const std::string& name) const {
  for (const auto& asset : _assets) {
    auto loader = std::dynamic_pointer_cast<DynamicTextureLoader>(asset);
    if (loader && loader->AssetName() == name) {
      return loader;
    }
  }
  return nullptr;
}

} // namespace game

/*
 * Loads two coin pictures into file-wide storage: one kept as a bitmap, the other turned into a
 * texture from which GetGoldCoin builds billboards. The getters are static and read that storage,
 * so they need load to have completed.
 */
#include "game/AssetsPackage/GoldAssets.h"

#include "game/SceneExtensions/WTextureMaterial.h"
#include "gpu/Texture.h"
#include "runtime/Loader.h"
#include "scene/Billboard.h"

namespace game {
namespace {

constexpr const char* path = "/Assets/coin/coin.png";
constexpr const char* pathS = "/Assets/coin/coinS.png";
constexpr double coinSize = 40;

runtime::Bitmap coinBmp;
base::Ref<gpu::Texture> coinTexture;

} // namespace

void GoldAssets::load(base::Callback<> onLoaded) {
  using Picture = const base::Ref<runtime::Bitmap>&;
  // Loads complete in order, so the second's notice stands for both.
  runtime::loadBitmap(path, [](Picture picture) { coinBmp = *picture; });
  // Tied to this object, whereas the callback above needs no owner as it writes only to file-wide
  // storage.
  runtime::loadBitmap(pathS, {this, [onLoaded](Picture picture) {
                                coinTexture = gpu::Texture::fromBitmap(*picture);
                                onLoaded();
                              }});
}

const runtime::Bitmap& GoldAssets::CoinBitMapData() {
  return coinBmp;
}

base::Ref<scene::Billboard> GoldAssets::GetGoldCoin() {
  auto material = base::make<WTextureMaterial>(coinTexture);
  material->smooth = false;
  material->mipmap = false;
  material->alphaBlending = true;
  return base::make<scene::Billboard>(material, coinSize, coinSize);
}

} // namespace game

#pragma once

#include "base/Callback.h"

namespace runtime {
class Bitmap;
}
namespace scene {
class Billboard;
}

namespace game {

/// The two coin pictures: a large one for the menus and a small one for coins in the scene.
class GoldAssets final : public base::Object {
public:
  /// `onLoaded` follows when both are in.
  void load(base::Callback<> onLoaded);

  static const runtime::Bitmap& CoinBitMapData();
  /// A new coin with a material of its own.
  static base::Ref<scene::Billboard> GetGoldCoin();
};

} // namespace game

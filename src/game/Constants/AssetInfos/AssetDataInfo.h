#pragma once

#include "game/Constants/AssetInfos/AssetInfo.h"

namespace game {

/// The asset catalogue, "assets.xml" of the device's tree. It is read at the first lookup.
class AssetDataInfo {
public:
  AssetDataInfo() = delete;

  /// Looks up a logical name such as "MainMenu/przyciski/exit". An unknown one is an error.
  static AssetInfo GetAssetDataInfo(const std::string& name);
};

} // namespace game

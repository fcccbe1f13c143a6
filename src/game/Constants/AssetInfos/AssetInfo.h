#pragma once

#include "base/Math.h"

#include <string>

namespace game {

/// One picture of the asset catalogue.
struct AssetInfo {
  /// The logical name, exactly as it was asked for.
  std::string Name;
  /// Display width and height on the UI stage, which need not be the picture's pixels.
  base::Vec2 Size{0};
  /// The least display height, as a share of the UI stage's height; 0 for none.
  double ScreenHeightPercent = 0;
  std::string Path;
  /// "jpg", "png" or "atf".
  std::string Type;
};

} // namespace game

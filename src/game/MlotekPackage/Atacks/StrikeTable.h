#pragma once

#include "game/MlotekPackage/Atacks/IAtakItem.h"

#include <array>

namespace game {

inline constexpr unsigned highestStrikeLevel = 4;

/// What is fixed about a strike.
struct StrikeFacts {
  /// The end of its store's name.
  const char* store;
  /// Its folder and file among the button pictures, and its file among the comics.
  const char* picture;
  const char* comic;
  int keyCode;
  /// Gold, to unlock it and to leave each level for the next.
  unsigned unlockPrice;
  std::array<unsigned, highestStrikeLevel> nextLevelPrices;
  /// Seconds: a fixed part, and a part for each level.
  unsigned cooldown;
  unsigned cooldownPerLevel;
  const char* upgradeInfo;
};

const StrikeFacts& factsOf(BoomType type);

} // namespace game

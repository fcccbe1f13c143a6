#pragma once

#include "game/Constants/TimeOfDay.h"

namespace game {

/// A level's bananas, each number by time of day (see `indexOf`).
struct BananasCount {
  using ByTimeOfDay = std::array<unsigned, timesOfDay.size()>;

  ByTimeOfDay bananas{};
  /// On offer before the start, and the price of one in gold.
  ByTimeOfDay ExtraBananas{};
  ByTimeOfDay ExtraBananaPrices{};

  /// Chapters and levels count from 0. All zero for a level that the table lacks.
  static BananasCount BanansCountForLevel(int roz, int nr);
};

} // namespace game

#pragma once

#include "game/Constants/TimeOfDay.h"

namespace game {

/// The results that earn one, two and three stars.
using StarScores = std::array<double, 3>;

/// What a level's stars take at each time of day.
struct ScoreBounds {
  std::array<StarScores, timesOfDay.size()> byTimeOfDay{};

  /// Chapters and levels count from 0. All zero for a level that the table lacks.
  static ScoreBounds ScoreBoundsForLevel(int roz, int nr);
};

} // namespace game

#pragma once

#include "base/Object.h"

namespace game {

/// The player's progress towards one achievement.
class GameAchievement : public base::Object {
public:
  /// From 0 to 100.
  double Percentage() const;
  bool RewardTaken() const;
};

} // namespace game

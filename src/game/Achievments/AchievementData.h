#pragma once

#include <string_view>

namespace game {

/// What one achievement asks of the player, and what it pays.
struct AchievementData {
  const char* Title = "";
  const char* Description = "";
  /// In gold.
  unsigned Reward = 0;
  /// The progress at which it is complete.
  unsigned MaxValue = 0;
  /// Whether it is listed before any progress has been made.
  bool Visible = true;
};

namespace AchievementDataManager {

/// An unknown id gets an empty row, which can never be completed.
AchievementData getAchievement(std::string_view id);

} // namespace AchievementDataManager

} // namespace game

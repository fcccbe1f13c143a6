#pragma once

#include "base/Callback.h"

#include <string_view>
#include <vector>

namespace game {

class GameAchievement;

/// The achievements hub. This base is never logged in, and so ignores every event.
class AchievementsControllerBase : public base::Object {
public:
  static constexpr const char* CoinsInLevelColectedEvent = "CoinsInLevelColectedEvent";

  virtual void Authenticate(const base::Callback<>& onFail = {},
                            const base::Callback<>& onSuccess = {});
  void RegisterEvent(std::string_view id, unsigned val);
  const std::vector<base::Ref<GameAchievement>>& Achievements() const;
  virtual void ShowAchievements() {}
  void RefreshWorldStatistics();
  /// Stores the progress that has changed.
  void SaveAllAchievements();
};

} // namespace game

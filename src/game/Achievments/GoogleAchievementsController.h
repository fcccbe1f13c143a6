#pragma once

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/GameAchievement.h"

namespace game {

/// An achievement that is kept on the device, and announces its completion with a banner.
class GoogleGameAchievement final : public GameAchievement {
public:
  explicit GoogleGameAchievement(std::string id);

  void SaveRemoteData() override;
};

/// The Android edition's achievements. They stay on the device, so it is always logged in.
class GoogleAchievementsController final : public AchievementsControllerBase {
public:
  void Authenticate(const base::Callback<>& onFail = {},
                    const base::Callback<>& onSuccess = {}) override;
  bool LoggedIn() const override { return true; }

  void AddAchievementValue(const std::string& id, unsigned val) override;
  void SetAchievementValue(const std::string& id, unsigned val) override;
  void requestAchievements() override;

protected:
  bool IsSupported() const override { return true; }

private:
  /// Joins the list if it is not there yet.
  GameAchievement& recordOf(const std::string& id);
};

} // namespace game

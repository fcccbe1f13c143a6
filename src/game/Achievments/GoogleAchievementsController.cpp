/*
 * Keeps achievement records on the device and shows a banner on completion. Events come in through
 * the base's RegisterEvent, and recordOf finds or makes the record they change. Authenticate fills
 * the list before it reports success.
 */
#include "game/Achievments/GoogleAchievementsController.h"

#include "game/Achievments/AchievementIds.h"
#include "game/MainMenu/Achievements/AchievementNotification.h"

#include <algorithm>

namespace game {

GoogleGameAchievement::GoogleGameAchievement(std::string id) : GameAchievement(std::move(id)) {
  resubmit();
}

void GoogleGameAchievement::SaveRemoteData() {
  // SaveAllAchievements also leads here with partial progress, which must not raise a banner.
  if (isComplete()) {
    AchievementNotification::Show(Title(), Description());
  }
}

void GoogleAchievementsController::Authenticate(const base::Callback<>& /*onFail*/,
                                                const base::Callback<>& onSuccess) {
  requestAchievements();
  onSuccess();
}

void GoogleAchievementsController::AddAchievementValue(const std::string& id, unsigned val) {
  GameAchievement& record = recordOf(id);
  // Capping `val` first keeps the sum from wrapping: 3 of 5 plus 4000000000 gives 3 + 5 = 8, which
  // setValue cuts to 5.
  record.setValue(record.Value() + std::min(val, record.MaxValue()));
}

void GoogleAchievementsController::SetAchievementValue(const std::string& id, unsigned val) {
  recordOf(id).setValue(val);
}

void GoogleAchievementsController::requestAchievements() {
  const runtime::FlushGroup together;
  // The new records read their stores, so those must hold what the old ones knew.
  SaveAllAchievements();
  // Pointers taken from getAchievementById must not be kept across this.
  LoadedAchievements.clear();
  for (const std::string& id : AchievementIds::GetAchievementsIds()) {
    recordOf(id);
  }
}

GameAchievement& GoogleAchievementsController::recordOf(const std::string& id) {
  if (GameAchievement* record = getAchievementById(id)) {
    return *record;
  }
  return *LoadedAchievements.emplace_back(base::make<GoogleGameAchievement>(id));
}

} // namespace game

/*
 * Turns the numbers 1 to `count` into ids by passing their decimal text, such as "7", to the
 * installed controller, afresh on each call.
 */
#include "game/Achievments/AchievementIds.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Main.h"

namespace game {

std::string AchievementIds::mapped(unsigned number) {
  return Main::MainAchievemtController().MapAchievementId(std::to_string(number));
}

std::vector<std::string> AchievementIds::GetAchievementsIds() {
  std::vector<std::string> ids;
  for (unsigned number = 1; number <= count; ++number) {
    ids.push_back(mapped(number));
  }
  return ids;
}

} // namespace game

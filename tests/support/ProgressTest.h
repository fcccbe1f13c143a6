#pragma once

#include "drive/Pictures.h"
#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/GameAchievement.h"
#include "game/Achievments/WorldStatistics.h"
#include "game/Main.h"
#include "game/MainMenu/Menu.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/Ustawienia/Gold.h"
#include "support/GameTest.h"

/// A returning player on the map, for the pages that spend and reward progress.
class ProgressTest : public GameTest {
protected:
  void SetUp() override { drive::saves::returningPlayer(); }

  void openMap() {
    game();
    game::Menu::Instance()->MenuSwiatowOn();
    game().waitFor(drive::picture::store);
    settle();
  }

  /// Long enough for any page or window to come or go.
  void settle() { game().frames(60); }

  static unsigned gold() { return game::Gold::instance().UserGold(); }
  static game::AchievementsControllerBase& hub() { return game::Main::MainAchievemtController(); }
  static game::GameAchievement& achievement(int id) {
    return *hub().getAchievementById(std::to_string(id));
  }

  /// Raises best results, level by level, until the world has `count` stars.
  static void reachStars(unsigned count) {
    const game::WorldStatistics& world = *hub().getWorldStatistics(0);
    for (const auto& level : game::Main::Poziomy().front()) {
      const auto bounds = game::ScoreBounds::ScoreBoundsForLevel(0, level->nr());
      for (const game::TimeOfDay pora : game::timesOfDay) {
        for (const double score : bounds.byTimeOfDay.at(indexOf(pora))) {
          if (level->offers(pora) && world.StarsCollected() < count) {
            level->setScore(std::max(score, 1.0), pora);
          }
        }
      }
    }
    ASSERT_EQ(world.StarsCollected(), count);
  }
};

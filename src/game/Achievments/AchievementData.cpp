/*
 * Holds the fixed table of achievement texts, gold rewards and targets, and finds a row by an id
 * in the platform's form. The lookup goes through AchievementIds::mapped, which asks the installed
 * controller, so that controller must be in place first. A row's position is its number less one,
 * so moving a row gives its data to another id. The array size is AchievementIds::count: a surplus
 * row fails to compile, but a missing one leaves an empty row at the end.
 */
#include "game/Achievments/AchievementData.h"

#include "game/Achievments/AchievementIds.h"

#include <array>

namespace game {
namespace {

/// In the order of the ids.
constexpr std::array<AchievementData, AchievementIds::count> table{{
    {"Begginer", "Smash 5 monkeys.", 30, 5},
    {"Smasher", "Smash 50 monkeys.", 60, 50},
    {"Expert Smasher", "Smash 200 monkeys.", 150, 200},
    {"Insane Smasher", "Smash 1000 monkeys.", 500, 1000},
    {"Smashator", "Smash 2500 monkeys.", 1000, 2500},
    {"Good Player", "Collect 20 stars in banana land.", 100, 20},
    {"Awesome Player", "Collect 70 stars in banana land.", 200, 70},
    {"Best Player Ever", "Collect all stars in banana land.", 500, 141},
    {"Helmet Fan", "Smash 25 monkeys with helmet.", 60, 25},
    {"Helmet Lover", "Smash 150 monkeys with helmet.", 150, 150},
    {"Helmet Collector", "Smash 500 monkeys with helmet.", 300, 500},
    {"Gorilla Smasher", "Smash 5 gorillas.", 50, 5},
    {"Gorilla Hunter", "Smash 25 gorillas.", 100, 25},
    {"Gorilla Butcher", "Smash 100 gorillas.", 200, 100},
    {"Gorilla Exterminator", "Smash 500 gorillas.", 500, 500},
    {"Coin Collector", "Collect 100 coins in one level.", 50, 100},
    {"Rich Man", "Collect 150 coins in one level.", 100, 150},
    {"Double Smasher", "Smash two monkeys by one hit.", 100, 1},
    {"Triple Smasher", "Smash three monkeys by one hit.", 300, 1},
    {"Master Of Atack", "Unlock all banana land atacks!", 500, 5},
    {"Hammers Collector", "Unlock all banana land hammers!", 500, 6},
    {"Get Out Of The Way", "Hit 25 monkeys with forward atack.", 100, 25},
    {"Whirlmania", "Whirl 10 monkeys.", 200, 10},
}};

} // namespace

AchievementData AchievementDataManager::getAchievement(std::string_view id) {
  for (unsigned row = 0; row < table.size(); ++row) {
    // Rows count from 0 and numbers from 1, so row 5, Good Player, is matched against mapped(6).
    if (AchievementIds::mapped(row + 1) == id) {
      return table[row];
    }
  }
  return {};
}

} // namespace game

/*
 * Counts one world's stars, score and unlocked items from live game data, and stores only the
 * number of smashes. Construction loads that number before a refresh can save over it. Refresh
 * rebuilds the totals, saves and then runs onRefreshed, through which the first world reports its
 * totals to the achievements controller.
 */
#include "game/Achievments/WorldStatistics.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Main.h"
#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"
#include "game/MlotekPackage/Hammers/HammerBase.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/Ustawienia/DataMenager.h"

#include <algorithm>

namespace game {
namespace {

bool hasStarsAtEveryTimeOfDay(const MemPoziom& level) {
  // A time of day that the level does not offer counts as passed, so a level with one offered time
  // needs a star there only.
  return std::ranges::all_of(timesOfDay, [&](TimeOfDay pora) {
    return !level.offers(pora) || level.getMemLevel(pora).gwiazdy() > 0;
  });
}

} // namespace

WorldStatistics::WorldStatistics(unsigned nr) : _nr(nr) {
  LoadLocalData();
}

void WorldStatistics::Refresh() {
  // The loop adds to the totals, so without this reset a second refresh would turn 20 stars into
  // 40.
  _totals = {};
  const PoziomyVector& levels = Main::Poziomy().at(_nr);
  for (const auto& level : levels) {
    _totals.score += level->ColectedScore();
    _totals.starsCollected += level->ColectedStars();
    _totals.allStars += level->MaxStars();
  }
  _totals.isComplete = hasStarsAtEveryTimeOfDay(levels.Get(levels.length() - 1));
  _totals.atacksUnlocked = static_cast<unsigned>(
      std::ranges::count_if(Inventory::atacks.at(_nr), &MlotekAtackBase::isAtackEnabled));
  _totals.hammersUnlocked =
      static_cast<unsigned>(std::ranges::count_if(Inventory::hammers.at(_nr), &HammerBase::Active));
  SaveLocalData();
  onRefreshed();
}

std::string WorldStatistics::DataName() const {
  return "WorldStatistics" + std::to_string(_nr);
}

void WorldStatistics::saveData(runtime::Store& store) const {
  store.set("monkeySmashed", _monkeySmashed);
}

void WorldStatistics::loadData(const runtime::Store& store) {
  if (store.has("monkeySmashed")) {
    _monkeySmashed = store.getUnsigned("monkeySmashed");
  } else {
    SaveLocalData();
  }
}

void WorldStatistics::LoadLocalData() {
  DataMenager::Instance().loadItem(*this);
}

void WorldStatistics::SaveLocalData() const {
  DataMenager::Instance().saveItem(*this);
}

World1Statistics::World1Statistics() : WorldStatistics(0) {
  // Runs while onRefreshed is still empty. getWorldStatistics lists this object only after its
  // construction, so no event is raised before it is there.
  Refresh();
  onRefreshed = {this, &World1Statistics::raiseAchievements};
}

void World1Statistics::raiseAchievements() const {
  using Controller = AchievementsControllerBase;
  Controller& controller = Main::MainAchievemtController();
  // These are totals for raising operations, so repeating them on later refreshes counts nothing
  // twice.
  controller.RegisterEvent(Controller::World1StarCollectedEvent, StarsCollected());
  controller.RegisterEvent(Controller::AtackUnlockedEvent, AtacksUnlocked());
  controller.RegisterEvent(Controller::HammerUnlockedEvent, HammersUnlocked());
}

} // namespace game

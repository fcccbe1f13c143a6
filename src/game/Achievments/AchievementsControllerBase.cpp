/*
 * Routes game events to achievements through one table, and makes and hands out the world
 * statistics. RegisterEvent looks up the event, then calls either the adding or the raising
 * operation for each achievement on its route. Both operations are virtual, so a derived
 * controller decides how progress is kept. Nothing in this base fills the list of loaded records;
 * that too is left to derived controllers.
 */
#include "game/Achievments/AchievementsControllerBase.h"

#include "base/Error.h"
#include "game/Achievments/AchievementIds.h"
#include "game/Achievments/GameAchievement.h"
#include "game/Achievments/WorldStatistics.h"
#include "game/Main.h"
#include "game/Ustawienia/UserSettings.h"

#include <algorithm>

namespace game {
namespace {

using Controller = AchievementsControllerBase;

/// What an event does, and to which achievements.
struct Route {
  std::string_view event;
  void (Controller::*operation)(const std::string&, unsigned);
  // Functions rather than ids, because the table is built once, while the ids come from whichever
  // controller is installed when an event arrives.
  std::vector<std::string (*)()> achievements;
};

const std::vector<Route>& routes() {
  using namespace AchievementIds;
  constexpr auto add = &Controller::AddAchievementValue;
  // Suits totals. With records that cap at their target, 70 stars complete GoodPlayer at 20 and
  // AwesomePlayer at 70, and leave BestPlayerEver at 70 of 141.
  constexpr auto raise = &Controller::SetAchievementValue;
  static const std::vector<Route> table{
      {Controller::MonkeySmashEvent,
       add,
       {Begginer, Smasher, ExpertSmasher, InsaneSmasher, Smashator}},
      {Controller::HelmetMonkeySmashEvent, add, {HelmetFan, HelmetLover, HelmetCollector}},
      {Controller::GorillaSmashEvent,
       add,
       {GorillaSmasher, GorillaHunter, GorillaButcher, GorillaExterminator}},
      {Controller::World1StarCollectedEvent, raise, {GoodPlayer, AwesomePlayer, BestPlayerEver}},
      {Controller::CoinsInLevelColectedEvent, raise, {CoinCollector, RichMan}},
      {Controller::DoubleSmashEvent, raise, {DoubleSmasher}},
      {Controller::TripleSmashEvent, raise, {TripleSmasher}},
      {Controller::AtackUnlockedEvent, raise, {MasterOfAtack}},
      {Controller::HammerUnlockedEvent, raise, {HammersCollector}},
      {Controller::MonkeyForwardedEvent, add, {GetOutOfTheWay}},
      {Controller::MonkeyWhirledEvent, add, {Whirlmania}},
  };
  return table;
}

} // namespace

void AchievementsControllerBase::Authenticate(const base::Callback<>& onFail,
                                              const base::Callback<>& /*onSuccess*/) {
  onFail();
}

void AchievementsControllerBase::RegisterEvent(std::string_view id, unsigned val) {
  const auto route = std::ranges::find(routes(), id, &Route::event);
  // An event without a route is dropped silently, and so is one that arrives while logged out;
  // neither is queued for later.
  if (!LoggedIn() || route == routes().end()) {
    return;
  }
  for (const auto achievementId : route->achievements) {
    std::invoke(route->operation, this, achievementId(), val);
  }
}

// RegisterEvent stops before this while LoggedIn is false, so a derived class that reports being
// logged in must override both this and SetAchievementValue.
void AchievementsControllerBase::AddAchievementValue(const std::string& /*id*/, unsigned /*val*/) {
  throw base::Error("Call to not implemented function add chievement value.");
}

void AchievementsControllerBase::SetAchievementValue(const std::string& /*id*/, unsigned /*val*/) {
  throw base::Error("Call to not implemented function set chievement value.");
}

GameAchievement* AchievementsControllerBase::getAchievementById(std::string_view id) const {
  const auto found = std::ranges::find(LoadedAchievements, id, &GameAchievement::Id);
  return found == LoadedAchievements.end() ? nullptr : found->get();
}

void AchievementsControllerBase::SaveAllAchievements() {
  // Named so that it lives until the loop has ended; an unnamed temporary would be gone before the
  // first save.
  const runtime::FlushGroup together;
  for (const auto& achievement : LoadedAchievements) {
    achievement->SaveLocalAndRemoteData();
  }
}

WorldStatistics* AchievementsControllerBase::getWorldStatistics(unsigned nr) {
  // A request for any `nr` gets here, but only world 0 is made, so 1 and above give null.
  if (_worldStatistics.empty()) {
    _worldStatistics.push_back(base::make<World1Statistics>());
  }
  return nr < _worldStatistics.size() ? _worldStatistics[nr].get() : nullptr;
}

// Null whenever the current world is not 0, so callers must check.
WorldStatistics* AchievementsControllerBase::getCurrentWorldStatistics() {
  return getWorldStatistics(Main::SETTINGS->CurrentWorld());
}

void AchievementsControllerBase::RefreshWorldStatistics() {
  for (const auto& statistics : _worldStatistics) {
    statistics->Refresh();
  }
}

} // namespace game

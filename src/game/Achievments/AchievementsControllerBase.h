#pragma once

#include "base/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameAchievement;
class WorldStatistics;

/// The achievements hub: turns events of the game into progress, and keeps the world statistics.
///
/// This base serves a platform without achievements. It is never logged in, and so ignores every
/// event.
class AchievementsControllerBase : public base::Object {
public:
  static constexpr const char* MonkeySmashEvent = "MonkeySmashEvent";
  static constexpr const char* HelmetMonkeySmashEvent = "HelmetMonkeySmashEvent";
  static constexpr const char* GorillaSmashEvent = "GorillaSmashEvent";
  static constexpr const char* World1StarCollectedEvent = "StarCollectedEvent";
  static constexpr const char* CoinsInLevelColectedEvent = "CoinsInLevelColectedEvent";
  static constexpr const char* HammerUnlockedEvent = "HammerUnlockedEvent";
  static constexpr const char* AtackUnlockedEvent = "AtackUnlockedEvent";
  static constexpr const char* DoubleSmashEvent = "DoubleSmashEvent";
  static constexpr const char* TripleSmashEvent = "TripleSmashEvent";
  static constexpr const char* MonkeyWhirledEvent = "WhirlMonkeyEvent";
  static constexpr const char* MonkeyForwardedEvent = "ForwardedMonkeyEvent";

  virtual void Authenticate(const base::Callback<>& onFail = {},
                            const base::Callback<>& onSuccess = {});
  virtual bool LoggedIn() const { return false; }
  virtual std::string PlayerId() const { return {}; }
  virtual bool NativeAchievementsWindowSupported() const { return false; }
  virtual void ShowAchievements() {}
  /// The id under which the platform knows an achievement.
  virtual std::string MapAchievementId(std::string id) const { return id; }

  /// `val` is a count to add for smashes and hits, and the total so far for everything else.
  void RegisterEvent(std::string_view id, unsigned val);
  virtual void AddAchievementValue(const std::string& id, unsigned val);
  virtual void SetAchievementValue(const std::string& id, unsigned val);

  /// In the order in which they are listed.
  const std::vector<base::Ref<GameAchievement>>& Achievements() const { return LoadedAchievements; }
  /// Null when it is not in the list.
  GameAchievement* getAchievementById(std::string_view id) const;
  /// Replaces every record of the list by a fresh one.
  virtual void requestAchievements() {}
  /// Stores the progress that has changed.
  void SaveAllAchievements();

  /// Made on the first request; null for a world that does not exist.
  WorldStatistics* getWorldStatistics(unsigned nr);
  WorldStatistics* getCurrentWorldStatistics();
  /// Only those that have been made.
  virtual void RefreshWorldStatistics();

protected:
  virtual bool IsSupported() const { return false; }

  std::vector<base::Ref<GameAchievement>> LoadedAchievements;

private:
  std::vector<base::Ref<WorldStatistics>> _worldStatistics;
};

} // namespace game

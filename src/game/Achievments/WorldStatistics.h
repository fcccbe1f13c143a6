#pragma once

#include "base/Callback.h"
#include "game/Ustawienia/SharedData.h"

namespace game {

/// The totals of one world, as the last `Refresh` found them.
class WorldStatistics : public base::Object, public SharedData {
public:
  /// Worlds count from 0. Reads its store.
  explicit WorldStatistics(unsigned nr);

  /// Counts the level records and the inventory anew, and stores the number of smashes.
  void Refresh();
  /// Any kind of enemy counts.
  void ReportMonkeySmash(unsigned val) { _monkeySmashed += val; }

  unsigned MonkeySmashed() const { return _monkeySmashed; }
  unsigned AllStars() const { return _totals.allStars; }
  unsigned StarsCollected() const { return _totals.starsCollected; }
  unsigned Score() const { return _totals.score; }
  unsigned AtacksUnlocked() const { return _totals.atacksUnlocked; }
  unsigned HammersUnlocked() const { return _totals.hammersUnlocked; }
  /// The last level has a star at every time of day that it offers.
  bool IsComplete() const { return _totals.isComplete; }

  std::string DataName() const final;
  void saveData(runtime::Store& store) const final;
  void loadData(const runtime::Store& store) final;

protected:
  void LoadLocalData();
  void SaveLocalData() const;

  base::Callback<> onRefreshed;

private:
  struct Totals {
    unsigned score = 0;
    unsigned starsCollected = 0;
    unsigned allStars = 0;
    unsigned atacksUnlocked = 0;
    unsigned hammersUnlocked = 0;
    bool isComplete = false;
  };

  unsigned _nr;
  unsigned _monkeySmashed = 0;
  Totals _totals;
};

/// The first world's totals. Every refresh but the first raises the achievements that follow them.
class World1Statistics final : public WorldStatistics {
public:
  World1Statistics();

private:
  void raiseAchievements() const;
};

} // namespace game

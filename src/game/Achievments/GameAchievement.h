#pragma once

#include "base/Object.h"
#include "game/Achievments/AchievementData.h"
#include "game/Ustawienia/SharedData.h"

namespace game {

/// The player's progress towards one achievement. It is stored at once when it completes and when
/// its reward is taken; progress short of that waits for `SaveLocalAndRemoteData`.
class GameAchievement : public base::Object, public SharedData {
public:
  /// Reads its store.
  explicit GameAchievement(std::string id);

  const std::string& Id() const { return _id; }
  std::string Title() const { return _achData.Title; }
  std::string Description() const { return _achData.Description; }
  unsigned Reward() const { return _achData.Reward; }
  unsigned MaxValue() const { return _achData.MaxValue; }
  bool Visible() const { return _visible || _achData.Visible; }

  unsigned Value() const { return _value; }
  /// Progress only rises, and stops at `MaxValue`.
  void setValue(unsigned value);
  /// From 0 to 100.
  double Percentage() const;
  bool isComplete() const { return MaxValue() > 0 && _value == MaxValue(); }

  bool RewardTaken() const { return _rewardTaken; }
  /// Pays the first time only. The caller checks that the achievement is complete.
  void GetReward();

  /// Does nothing unless the progress has changed since it was last stored.
  void SaveLocalAndRemoteData();
  void saveLocalData() const;
  /// Tells the platform of the progress.
  virtual void SaveRemoteData() {}

  std::string DataName() const final;
  void saveData(runtime::Store& store) const final;
  void loadData(const runtime::Store& store) final;

protected:
  /// Repeats a report that the store marks as undelivered. For the constructor of the class that
  /// overrides `SaveRemoteData`, which this class's own cannot reach.
  void resubmit();

private:
  std::string _id;
  AchievementData _achData;
  unsigned _value = 0;
  bool _rewardTaken = false;
  bool _visible = false;
  bool _needResubmit = false;
  bool _needSaving = false;
};

} // namespace game

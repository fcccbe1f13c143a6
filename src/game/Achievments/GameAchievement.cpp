/*
 * Keeps one achievement's progress, saves it and pays its reward. The constructor looks up the
 * fixed data before it loads the store, since loading caps the value at MaxValue. After that,
 * setValue marks a change in _needSaving, and SaveLocalAndRemoteData clears the mark, reports and
 * stores.
 */
#include "game/Achievments/GameAchievement.h"

#include "game/MainMenu/Buttons/BadgeButtons.h"
#include "game/Ustawienia/DataMenager.h"
#include "game/Ustawienia/Gold.h"

#include <algorithm>
#include <utility>

namespace game {

GameAchievement::GameAchievement(std::string id)
    : _id(std::move(id)), _achData(AchievementDataManager::getAchievement(_id)) {
  DataMenager::Instance().loadItem(*this);
}

void GameAchievement::setValue(unsigned value) {
  value = std::min(value, MaxValue());
  if (value > _value) {
    _value = value;
    // Must precede the completion check: without the mark, SaveLocalAndRemoteData would return
    // without saving.
    _needSaving = true;
    _visible = true;
    if (isComplete()) {
      SaveLocalAndRemoteData();
    }
  }
  AchievementsBtn::updateCountInfo();
}

double GameAchievement::Percentage() const {
  return MaxValue() == 0 ? 0 : 100.0 * _value / MaxValue();
}

void GameAchievement::GetReward() {
  // The flag is set before the payment, so a second call returns here without paying.
  if (std::exchange(_rewardTaken, true)) {
    return;
  }
  const runtime::FlushGroup payment;
  Gold::instance().AddGoldFromReward(Reward());
  saveLocalData();
  AchievementsBtn::updateCountInfo();
}

void GameAchievement::SaveLocalAndRemoteData() {
  if (std::exchange(_needSaving, false)) {
    SaveRemoteData();
    saveLocalData();
  }
}

void GameAchievement::saveLocalData() const {
  DataMenager::Instance().saveItem(*this);
}

void GameAchievement::resubmit() {
  if (std::exchange(_needResubmit, false)) {
    SaveRemoteData();
  }
}

std::string GameAchievement::DataName() const {
  return "Achievement_" + _id;
}

void GameAchievement::saveData(runtime::Store& store) const {
  store.set("_rewardTaken", _rewardTaken);
  store.set("_value", _value);
  store.set("_needResubmit", _needResubmit);
  store.set("_visible", _visible);
}

void GameAchievement::loadData(const runtime::Store& store) {
  // saveData writes its four keys together, so this one stands for all; without it the defaults
  // are stored.
  if (!store.has("_rewardTaken")) {
    saveLocalData();
    return;
  }
  _rewardTaken = store.getBool("_rewardTaken");
  // isComplete tests for equality, so a stored 60 against a target of 50 must become 50.
  _value = std::min(store.getUnsigned("_value"), MaxValue());
  _needResubmit = store.getBool("_needResubmit");
  _visible = store.getBool("_visible");
}

} // namespace game

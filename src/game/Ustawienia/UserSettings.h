#pragma once

#include "game/Ustawienia/SharedData.h"

namespace game {

/// The player's settings and the count of launches. Every change is saved at once.
class UserSettings final : public SharedData {
public:
  static constexpr unsigned WORLD_1 = 0;
  static constexpr unsigned WORLD_2 = 1;

  /// Loads the settings and counts this launch.
  UserSettings();

  unsigned CurrentWorld() const { return _swiat; }
  void setCurrentWorld(unsigned world);

  bool sound() const { return _sound; }
  /// Also sets the global volume, to 1 or 0.
  void setSound(bool on);

  bool animateMenu() const { return _animateMenu; }
  void setAnimateMenu(bool on);

  unsigned lastSelectedPoziom() const { return _lastSelectedPoziom; }
  void setLastSelectedPoziom(unsigned level);

  bool TutorialView() const { return _tutorialView; }
  void setTutorialView(bool on);

  /// True only in the run that created the store.
  bool FirstLunch() const { return _firstLunch; }

  /// Never during the first two launches.
  bool areAdsOn() const;
  bool adsWhereShown() const { return _adsShown; }
  void ShowingAds();

  bool ratePopUpShown() const { return _ratePopUpShown; }
  void ratePopUpWasShown();

  std::string DataName() const override;
  void saveData(runtime::Store& store) const override;
  void loadData(const runtime::Store& store) override;

private:
  void save() const;
  void applySound() const;

  unsigned _lunchNumber = 0;
  unsigned _swiat = WORLD_1;
  bool _animateMenu = true;
  bool _sound = true;
  unsigned _lastSelectedPoziom = 0;
  bool _ads = true;
  bool _adsShown = false;
  bool _ratePopUpShown = false;
  bool _tutorialView = true;
  bool _firstLunch = false;
};

} // namespace game

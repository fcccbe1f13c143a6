/*
 * Holds the player's settings in memory and mirrors them to one store. Construction loads them,
 * raises the launch count and saves; the setters then write the whole record again. A store
 * without the world key counts as new and receives the member defaults.
 */
#include "game/Ustawienia/UserSettings.h"

#include "game/Ustawienia/DataMenager.h"
#include "game/Ustawienia/DataNames.h"
#include "runtime/Mixer.h"

namespace game {
namespace {

// The count already includes the current run, so a stored 2 becomes 3 and allows ads in this run,
// if they are switched on.
constexpr unsigned firstLaunchWithAds = 3;

/// A switch that starts on: a missing key reads as off, a damaged one as its default.
bool readSwitch(const runtime::Store& store, std::string_view key) {
  return store.has(key) && store.getBool(key, true);
}

} // namespace

UserSettings::UserSettings() {
  DataMenager::Instance().loadItem(*this);
  ++_lunchNumber;
  save();
}

void UserSettings::setCurrentWorld(unsigned world) {
  _swiat = world;
  save();
}

void UserSettings::setSound(bool on) {
  _sound = on;
  applySound();
  save();
}

void UserSettings::setAnimateMenu(bool on) {
  _animateMenu = on;
  save();
}

void UserSettings::setLastSelectedPoziom(unsigned level) {
  _lastSelectedPoziom = level;
  save();
}

/// Every end menu turns the hints off, so only the first such call writes.
void UserSettings::setTutorialView(bool on) {
  if (_tutorialView == on) {
    return;
  }
  _tutorialView = on;
  save();
}

bool UserSettings::areAdsOn() const {
  return _lunchNumber >= firstLaunchWithAds && _ads;
}

void UserSettings::ShowingAds() {
  // Only the first call writes; the flag is never cleared here.
  if (_adsShown) {
    return;
  }
  _adsShown = true;
  save();
}

void UserSettings::ratePopUpWasShown() {
  _ratePopUpShown = true;
  save();
}

std::string UserSettings::DataName() const {
  return DataNames::SETTINGS;
}

// The first-launch flag is left out on purpose of the record: it describes the current run only.
void UserSettings::saveData(runtime::Store& store) const {
  store.set("_lunchNumber", _lunchNumber);
  store.set("_swiat", _swiat);
  store.set("_animateMenu", _animateMenu);
  store.set("_sound", _sound);
  store.set("_lastSelectedPoziom", _lastSelectedPoziom);
  store.set("_ads", _ads);
  store.set("_adsShown", _adsShown);
  store.set("_ratePopUpShown", _ratePopUpShown);
  store.set("_tutorialView", _tutorialView);
}

void UserSettings::loadData(const runtime::Store& store) {
  // On a new store the defaults are saved with a launch count of 0, and the constructor then saves
  // again with 1. The early return leaves the global volume untouched.
  if (!store.has("_swiat")) {
    _firstLunch = true;
    save();
    return;
  }
  _lunchNumber = store.getUnsigned("_lunchNumber");
  // Only the first world has levels, so any other is out of range.
  _swiat = store.getUnsigned("_swiat", WORLD_1, WORLD_1, WORLD_1);
  _animateMenu = readSwitch(store, "_animateMenu");
  _sound = readSwitch(store, "_sound");
  _lastSelectedPoziom = store.getUnsigned("_lastSelectedPoziom");
  _ads = readSwitch(store, "_ads");
  _adsShown = store.getBool("_adsShown");
  _ratePopUpShown = store.getBool("_ratePopUpShown");
  _tutorialView = readSwitch(store, "_tutorialView");
  // A stored sound setting has to reach the mixer here, since loading does not go through
  // setSound.
  applySound();
}

void UserSettings::save() const {
  DataMenager::Instance().saveItem(*this);
}

void UserSettings::applySound() const {
  runtime::Mixer::instance().setGlobalVolume(_sound ? 1 : 0);
}

} // namespace game

/*
 * Decides when a full-screen advert may be shown, and stores whether that was ever asked.
 * _lastShown is not stored, so the first question after a later launch passes.
 */
#include "game/Advertisment/AdsCenter.h"

#include "game/Main.h"
#include "game/Music/GameMusic.h"
#include "game/Ustawienia/DataMenager.h"
#include "runtime/Clock.h"
#include "ui/Stage.h"

namespace game {
namespace {

constexpr double pacingMilliseconds = 60000;

} // namespace

AdsCenter::AdsCenter() {
  DataMenager::Instance().loadItem(*this);
}

double AdsCenter::AdY() const {
  return Main::uiView->stageHeight();
}

std::string AdsCenter::DataName() const {
  return "AdvetismentCenterSharedObject";
}

void AdsCenter::saveData(runtime::Store& store) const {
  store.set("firstTimeCreation", _firstTimeCreation);
}

void AdsCenter::loadData(const runtime::Store& store) {
  _firstTimeCreation = store.getBool("firstTimeCreation", true);
  if (!store.has("firstTimeCreation")) {
    DataMenager::Instance().saveItem(*this);
  }
}

bool AdsCenter::CanShowFullScreenAd() {
  // Only this first question changes state. Later ones leave the minute alone, so the derived
  // controller must call restartPacing when an advert appears.
  if (_firstTimeCreation) {
    _firstTimeCreation = false;
    DataMenager::Instance().saveItem(*this);
    restartPacing();
    return false;
  }
  // Strictly more: 60000 ms after the last showing the answer is still no, at 60001 it is yes.
  return runtime::wallClock() - _lastShown > pacingMilliseconds;
}

void AdsCenter::restartPacing() {
  _lastShown = runtime::wallClock();
}

void AdsCenter::PauseApplication() {
  Main::interruptPlayer();
}

void AdsCenter::ResumeApplication() {
  GameMusic::UnMute();
}

} // namespace game

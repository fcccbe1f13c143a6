/*
 * Handles what a map needs whatever its world: the zoom between 1 and 1.2, the loading overlay,
 * and the moment for the rating prompt. That moment is the end of the zoom-in; if a comic claims
 * it, `_ratingPutOff` carries the prompt over to `comicEnded`.
 */
#include "game/MainMenu/Map/SwiatMapBase.h"

#include "game/MainMenu/Map/LevelButton.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "ui/Animate.h"

#include <utility>

namespace game {
namespace {

constexpr double activeZoom = 1.2;
constexpr double zoomTime = 0.5;

} // namespace

SwiatMapBase::SwiatMapBase() {
  setPosition(Menu::StageWidthM2(), Menu::StageHeightM2());
}

void SwiatMapBase::Activate() {
  Menu::Instance()->GoldPageOn();
  Resume();
}

void SwiatMapBase::DeActivate() {
  Menu::Instance()->GoldPageOff();
  Pause();
}

void SwiatMapBase::Resume() {
  zoomTo(activeZoom)->onComplete = {this, &SwiatMapBase::checkRating};
  Menu::Instance()->activeSwiatMap = this;
}

void SwiatMapBase::Pause() {
  zoomTo(1);
}

base::Ref<ui::Tween> SwiatMapBase::zoomTo(double scale) {
  auto zoom = ui::animate(this, zoomTime, ui::Ease::Out).scale(scale).play(ui::menuAnimations());
  _zoom = zoom;
  return zoom;
}

void SwiatMapBase::checkRating() {
  _ratingPutOff = tellsStory();
  if (!_ratingPutOff) {
    _rating.offerIfDue();
  }
}

void SwiatMapBase::comicEnded() {
  // Clearing the flag gives each postponement one offer at most. A comic replayed with nothing
  // postponed brings none.
  if (std::exchange(_ratingPutOff, false)) {
    _rating.offerIfDue();
  }
}

void SwiatMapBase::refreshLevels() const {
  for (const auto& button : levelButtons) {
    button->Refresh();
  }
}

void SwiatMapBase::startLoading() {
  Menu::Instance()->loadingInfo->show();
}

void SwiatMapBase::mapLoaded() {
  Menu::Instance()->loadingInfo->hide();
  finishLoading();
}

void SwiatMapBase::dispose() {
  if (isLoading()) {
    resetLoading();
    Menu::Instance()->loadingInfo->hide();
  }
  // A newer map may have registered itself already, as when a restored view activates before the
  // old page is disposed. Its entry must survive.
  if (Menu::Instance()->activeSwiatMap.get() == this) {
    Menu::Instance()->activeSwiatMap = nullptr;
  }
  _rating.dispose();
  levelsSprite->dispose();
  Container::dispose();
}

} // namespace game

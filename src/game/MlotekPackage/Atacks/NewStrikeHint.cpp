/*
 * Waits, once armed, until the strike's button is on the stage and the game is not paused, then
 * pauses the game, loads the window and shows it with the strike's picture. Every hint shares one
 * flag, so a second armed hint waits for the first window to go.
 */
#include "game/MlotekPackage/Atacks/NewStrikeHint.h"

#include "game/Main.h"
#include "game/MainMenu/Buttons/SmButton.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "game/MainMenu/PopUps/YesNoPopUp.h"
#include "ui/Image.h"

#include <utility>

namespace game {
namespace {

bool showingTutorial = false;

} // namespace

NewStrikeHint::NewStrikeHint(SmButton& strike) : _strike(strike) {
  strike.addedToStage.add({this, &NewStrikeHint::showWhenFree});
  strike.enterFrame.add({this, &NewStrikeHint::showWhenFree});
}

void NewStrikeHint::showWhenFree() {
  if (!_armed || showingTutorial || Main::Paused()) {
    return;
  }
  // This runs again on each frame, so both flags change before the window starts loading;
  // otherwise the next call could start another.
  _armed = false;
  showingTutorial = true;
  Main::PauseApplication();
  Menu::Instance()->loadingInfo->show();
  _window = base::make<YesNoPopUp>(false);
  _window->onLoaded({this, &NewStrikeHint::windowLoaded});
  _window->Load();
}

void NewStrikeHint::windowLoaded() {
  Menu::Instance()->loadingInfo->hide();
  _window->setUseAsHtml(true);
  _window->setText(
      "To use your new strike just tap it and release.<br/> It will always strike with max power.");
  _window->BackGroundAlpha = 0.5;
  _window->setOnYes({this, &NewStrikeHint::close});
  _window->OnBackBtnFunction = {this, &NewStrikeHint::close};
  // However the window goes, the game must not stay paused behind it.
  _window->removedFromStage.add({this, &NewStrikeHint::windowGone});
  _window->addNew<ui::Image>(_strike.mUpState())->centreOn(0, -Menu::StageHeight() / 4);
  _window->addToStage();
}

void NewStrikeHint::close() {
  if (_window) {
    _window->remove();
    windowGone();
  }
}

void NewStrikeHint::windowGone() {
  // Closing can lead here twice, through the stage signal and through close(). The exchange lets
  // only the first call resume the game.
  if (std::exchange(_window, nullptr)) {
    showingTutorial = false;
    Main::ResumeApplication();
  }
}

} // namespace game

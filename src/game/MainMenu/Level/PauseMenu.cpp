/*
 * Pauses the application when the window reaches the stage and resumes it when the window goes. It
 * can go in two ways: through `remove`, which resumes before the closing starts, or off the stage
 * together with its page, which the `removedFromStage` callback covers. `isClosing` tells the two
 * apart, so that one pause is answered by one resume.
 */
#include "game/MainMenu/Level/PauseMenu.h"

#include "game/Main.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Buttons/SoundBtn.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/Ustawienia/UserSettings.h"

namespace game {
namespace {

constexpr double gap = 5;

} // namespace

PauseMenu::PauseMenu(levelPage& lvlPage) {
  OnBackBtnFunction = {&lvlPage, &levelPage::UnPause};
  addedToStage.add({this, &PauseMenu::reachedStage});
  // Torn off with its page, it has not been through `remove`.
  removedFromStage.add({this, [this] {
                          if (!isClosing()) {
                            Main::ResumeApplication();
                          }
                        }});
}

void PauseMenu::remove() {
  // This is asked before `popUp::remove` starts the closing. A repeated call while the window is
  // closing resumes nothing.
  if (!isClosing()) {
    Main::ResumeApplication();
  }
  popUp::remove();
}

void PauseMenu::startLoading() {
  _sound = addNew<SoundBtn>(Main::SETTINGS->sound());
  _exit = addNew<ExitBtn>();
  _exit->triggerFun = &levelPage::leaveForMap;
  _repeat = addNew<RepeatBtn>();
  _repeat->triggerFun = [] { Menu::CoreMain->RepeatLevel(); };
  _resume = addNew<PlayButton>();
  _resume->triggerFun = OnBackBtnFunction;

  LoaderEngine loader({this, &PauseMenu::layOut});
  for (const auto& button : {_sound, _exit, _repeat, _resume}) {
    loader.registerComponent(button);
  }
  loader.Load();
}

void PauseMenu::layOut() {
  DisplayObjectUtils::FitObjectByHeight(*_resume, 0.12, false);
  for (const auto& button : {_sound, _exit, _repeat}) {
    DisplayObjectUtils::FitObjectByHeight(*button, 0.1, false);
  }
  // The row is built outward from the resume button, so that one is placed first.
  _resume->centreOn(0, 0);
  _repeat->centreOn(_resume->x() - gap - _repeat->width() / 2, 0);
  _exit->centreOn(_resume->bounds().right() + gap + _exit->width() / 2, 0);
  // This puts the button's left edge on the stage's left edge: with a width of 80 and a half stage
  // of 400 the centre is at 40 - 400 = -360, and the edge at -400.
  _sound->centreOn(_sound->width() / 2 - Menu::StageWidthM2(), 0);
  finishLoading();
}

void PauseMenu::reachedStage() {
  Main::PauseApplication();
  setTloHeight(std::max({_repeat->height(), _sound->height(), _exit->height()}) + 50);
}

} // namespace game

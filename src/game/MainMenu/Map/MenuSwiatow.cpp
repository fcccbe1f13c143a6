#include "game/MainMenu/Map/MenuSwiatow.h"

#include "game/Advertisment/AdsCenter.h"
#include "game/Main.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/Map/Swiat1Map.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/Ustawienia/UserSettings.h"

#include <utility>

namespace game {

MenuSwiatow::MenuSwiatow(PageReady onLoaded, Main& main)
    : _onLoaded(std::move(onLoaded)), _back(addNew<Back>()),
      _map(base::make<Swiat1Map>(main, *this)) {
  _back->triggerFun = {this, &MenuSwiatow::Prev};
  KeyboardHandler::handleWhileOnStage(*this, _back->triggerFun);
  // The map's animations must not complete over whatever comes next.
  removedFromStage.add({this, &MenuSwiatow::dispose});

  LoaderEngine loader({this, &MenuSwiatow::pageReady});
  loader.registerComponent(_back);
  loader.Load();
}

void MenuSwiatow::pageReady() {
  // Coming back from a level, the map is shown here and again once the page is on screen. With a
  // single world both are the same map, and the second showing only restarts the gold bar's slide
  // and the zoom.
  if (std::exchange(restoreLastView, false)) {
    setCurrentSwiat(Main::SETTINGS->CurrentWorld());
  }
  DisplayObjectUtils::FitObjectByHeight(*_back, 0.075, false);
  _back->setY(Menu::StageHeight() - _back->height());
  Main::MainAdsController().ShowFullScreenBanner();
  _onLoaded(*this);
  setCurrentSwiat(UserSettings::WORLD_1);
}

void MenuSwiatow::setCurrentSwiat(unsigned world) {
  if (world != UserSettings::WORLD_1) {
    return;
  }
  _map->Load();
  addChildAt(_map, 0);
  _map->Activate();
  Main::SETTINGS->setCurrentWorld(world);
}

void MenuSwiatow::Prev() {
  if (_map->Prev()) {
    // A finger that is still on a button must not open a page over the next one.
    locked = true;
    _map->DeActivate();
    Menu::Instance()->MainMenuOn();
  }
}

} // namespace game

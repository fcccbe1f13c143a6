/*
 * Loads and lays out the news picture with an exit button, and stores the fact that it was shown
 * as soon as it reaches the stage.
 */
#include "game/MainMenu/StartPage/LatestNews.h"

#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/Ustawienia/DataMenager.h"

namespace game {

LatestNews::LatestNews() {
  // Read in the constructor, so the owner can ask `Shown` before deciding to load the page at all.
  DataMenager::Instance().loadItem(*this);
  addedToStage.add({this, &LatestNews::markShown});
}

void LatestNews::startLoading() {
  _exit = base::make<ExitBtn>();
  _exit->triggerFun = {this, &LatestNews::dispose};

  LoaderEngine loader({this, &LatestNews::layOut});
  loader.registerComponent(_exit);
  loader.registerImage("MainMenu/news/latestNews", _picture);
  loader.Load();
}

void LatestNews::layOut() {
  addChild(DisplayObjectUtils::stageCover());

  _picture->setScale(Menu::StageHeight() / _picture->height());
  // A picture 750 wide on a stage 1000 wide starts at 125. One wider than the stage starts at 0
  // and runs off the right edge.
  _picture->setX(std::max(0.0, (Menu::StageWidth() - _picture->width()) / 2));
  addChild(_picture);

  _exit->setX(Menu::StageWidth() - _exit->width());
  addChild(_exit);
  finishLoading();
}

void LatestNews::markShown() {
  _shown = true;
  DataMenager::Instance().saveItem(*this);
}

} // namespace game

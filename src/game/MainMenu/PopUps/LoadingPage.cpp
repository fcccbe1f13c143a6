/*
 * Puts a dimmed "loading..." cover on the layer given at construction and, while it is up, turns
 * off the back key through a flag on the shared keyboard handler.
 */
#include "game/MainMenu/PopUps/LoadingPage.h"

#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "ui/Image.h"

namespace game {

LoadingPage::LoadingPage(ui::Container& par) : _layer(&par) {
  const auto dim = DisplayObjectUtils::stageCover();
  dim->setAlpha(0.6);
  addChild(dim);

  const auto text = addNew<SmTextField>(400, 150, 30);
  text->setText("loading...");
  text->setColor(SmTextField::White);
  DisplayObjectUtils::FitObjectByHeight(*text, 0.1, false);
  text->centreOn(Menu::StageWidthM2(), Menu::StageHeightM2());
}

void LoadingPage::show() {
  _layer->addChild(base::share(this));
  KeyboardHandler::Instance().BackBtnEnabled = false;
}

void LoadingPage::hide() {
  removeFromParent();
  // The flag is set to true whatever it was before `show`, so a caller that wants the key off must
  // switch it off again.
  KeyboardHandler::Instance().BackBtnEnabled = true;
}

} // namespace game

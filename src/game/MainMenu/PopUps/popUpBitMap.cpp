/*
 * Moves one gradient between windows and steps its alpha on each frame, up after `add` and down
 * after `remove`, until it detaches itself.
 */
#include "game/MainMenu/PopUps/popUpBitMap.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "ui/Image.h"

namespace game {

popUpBitMap::popUpBitMap() {
  addNew<ui::Image>(Menu::assetColection().CreateTexture("packaged/gradient.atf", false));
  borrowed = true;
  setAlpha(0);
  enterFrame.add({this, &popUpBitMap::fade});
}

popUpBitMap& popUpBitMap::Instance() {
  static const auto gradient = base::make<popUpBitMap>();
  return *gradient;
}

void popUpBitMap::add(ui::Container& window) {
  window.addChildAt(base::share(this), 0);
  setSize(Menu::StageWidth(), Menu::StageHeight());
  // A window's origin lies at the stage's centre, so this covers the whole stage.
  centreOn(0, 0);
  setAlpha(0);
  _fadingOut = false;
}

void popUpBitMap::fade() {
  // Until this frame the gradient is still attached, and still takes touches.
  if (_fadingOut && alpha() == 0) {
    removeFromParent();
  } else {
    setAlpha(alpha() + (_fadingOut ? -MenuConsts::alphaStep : MenuConsts::alphaStep));
  }
}

} // namespace game

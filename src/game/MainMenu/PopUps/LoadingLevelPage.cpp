/*
 * Builds one opaque loading screen that is reused for every level; `remove` fades it out, and
 * `fadedOut` then detaches it and reports to the caller.
 */
#include "game/MainMenu/PopUps/LoadingLevelPage.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "ui/Animate.h"
#include "ui/Image.h"

namespace game {

LoadingLevelPage::LoadingLevelPage() {
  addChild(DisplayObjectUtils::stageCover());
  const auto picture =
      addNew<ui::Image>(Menu::assetColection().CreateTexture("packaged/loading.atf", false));
  DisplayObjectUtils::FitObjectByHeight(*picture, 0.3, false);
  picture->centreOn(Menu::StageWidthM2(), Menu::StageHeightM2());
}

const base::Ref<LoadingLevelPage>& LoadingLevelPage::Instance() {
  static const auto overlay = base::make<LoadingLevelPage>();
  return overlay;
}

void LoadingLevelPage::remove(base::Callback<> endFun) {
  _endFun = std::move(endFun);
  _fade = ui::animate(this, MenuConsts::LoadingPageOut, ui::Ease::In)
              .alpha(0)
              .onComplete({this, &LoadingLevelPage::fadedOut})
              .play(ui::menuAnimations());
}

void LoadingLevelPage::fadedOut() {
  removeFromParent();
  // The same object is shown next time, and without this it would come back invisible.
  setAlpha(1);
  // Runs last, so the callback finds the overlay already detached and opaque again, ready to be
  // shown anew.
  _endFun();
}

} // namespace game

/*
 * Runs a window's life from stage to stage. `opened` takes the back key, the gradient and the
 * band, then animates the inner content in; `remove` animates it out and `closed` detaches the
 * window. The band is a single image that moves to whichever window placed it last, so its height
 * is shared too.
 */
#include "game/MainMenu/PopUps/popUp.h"

#include "game/AssetsPackage/Grafika.h"
#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/MainMenu/PopUps/popUpBitMap.h"
#include "ui/Animate.h"
#include "ui/Image.h"

namespace game {
namespace {

/// Wide enough to span the screen during most of the bounce.
constexpr double tloStageWidths = 5;

const base::Ref<ui::Image>& Tlo() {
  static const auto band = [] {
    auto image = base::make<ui::Image>(Grafika::TempTexture());
    image->borrowed = true;
    return image;
  }();
  return band;
}

} // namespace

popUp::popUp(AnimType animType, double animTimeMultiplyNumber)
    : _animType(animType), _timeMultiplier(animTimeMultiplyNumber) {
  // Named with its class because the window's own `addChild` would add the content to itself.
  Container::addChild(_content);
  addedToStage.add({this, &popUp::opened});
  removedFromStage.add({this, &popUp::releaseBackKey});
}

double popUp::tloHeight() {
  return Tlo()->height();
}

void popUp::setTloHeight(double height) {
  Tlo()->setHeight(height);
  // Keeps the band centred on the window's origin: a height of 200 puts its top at -100.
  Tlo()->setY(-height / 2);
}

double popUp::AnimInDuration() const {
  return MenuConsts::PopUpInTime * _timeMultiplier;
}

double popUp::AnimOutDuration() const {
  return MenuConsts::PopUpOutTime * _timeMultiplier;
}

void popUp::addToStage() {
  // Holds the window while it is off its parent, which may have had the last reference.
  const auto self = base::share(this);
  // Leaving the parent first makes the window reach the stage anew, so `opened` runs and clears
  // `locked`.
  if (isClosing()) {
    removeFromParent();
  }
  Menu::Instance()->popUpContent().addChild(self);
}

void popUp::opened() {
  locked = false;
  // The choice is stored so that `releaseBackKey` removes the very handler added here, even if
  // `OnBackBtnFunction` has changed since.
  _backHandler =
      OnBackBtnFunction ? OnBackBtnFunction : base::Callback<>(this, &popUp::backPressed);
  KeyboardHandler::Instance().addOnBackListener(_backHandler);

  if (showGradiendBackground) {
    popUpBitMap::Instance().add(*this);
  }
  setPosition(Menu::StageWidthM2(), Menu::StageHeightM2());
  placeTlo();

  _content->setAlpha(0);
  _content->setScale(hiddenScale());
  _animation = ui::animate(_content, AnimInDuration(), ui::Ease::OutBack)
                   .alpha(1)
                   .scale(1)
                   .play(ui::menuAnimations());
}

void popUp::placeTlo() {
  const auto& band = Tlo();
  band->setAlpha(BackGroundAlpha);
  // The band scales with the content: at five stage widths it already spans the stage at scale
  // 0.2.
  band->setWidth(tloStageWidths * Menu::StageWidth());
  band->setX(-band->width() / 2);
  if (showTlo) {
    // Index 0 keeps the band behind the text and buttons.
    _content->addChildAt(band, 0);
  } else {
    _content->removeChild(band);
  }
}

void popUp::remove() {
  locked = true;
  popUpBitMap::Instance().remove();
  _animation = ui::animate(_content, AnimOutDuration(), ui::Ease::InBack)
                   .alpha(0)
                   .scale(hiddenScale())
                   .onComplete({this, &popUp::closed})
                   .play(ui::menuAnimations());
}

void popUp::closed() {
  _content->setAlpha(1);
  _content->setScale(1);
  removeFromParent();
}

// Tied to leaving the stage and not to `closed`, so the key is given back however the window is
// taken off.
void popUp::releaseBackKey() {
  KeyboardHandler::Instance().removeOnBackListener(_backHandler);
}

void popUp::backPressed() {
  if (BackBtnEnabled) {
    remove();
  }
}

} // namespace game

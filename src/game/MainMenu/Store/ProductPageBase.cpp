/*
 * Loads and lays out the frame of the store and runs its opening and closing. Loading goes from
 * the textures to the buttons to layOut, which ends with the subclass's callback. Closing starts
 * in remove, which notes the page in closingPage, and ends in closed, which also carries out a
 * dispose that was asked for in between. The next page's constructor may call closed early.
 */
#include "game/MainMenu/Store/ProductPageBase.h"

#include "game/MainMenu/Buttons/BadgeButtons.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Utils/TextureBatch.h"
#include "ui/Animate.h"

namespace game {
namespace {

constexpr double exitScreenShare = 0.075;
constexpr double exitMargin = 5;
constexpr double tabScreenShare = 0.1;
constexpr double tabMargin = 10;
constexpr double tabScaleWhenDown = 0.9;

// The page that is animating out, if there is one. It is weak, so it does not keep the page alive.
base::Weak<ProductPageBase> closingPage;

base::Ref<ImageW> makeTitle(const AtfLoadedData& picture) {
  auto title = picture.CreateImageFromTexture();
  DisplayObjectUtils::FitObjectByHeight(*title, tabScreenShare, false);
  title->setPosition(-Menu::StageWidthM2(), -Menu::StageHeightM2());
  return title;
}

} // namespace

ProductPageBase::ProductPageBase()
    : strikesBtn(base::make<StrikesBtn>()), hammersBtn(base::make<HammersBtn>()),
      _assets(base::make<AssetColection>()), _exitBtn(base::make<ExitBtn>()) {
  if (const auto page = closingPage.lock()) {
    page->closed();
  }
  // The base's addChild is named because this class's own one adds to _content, which must itself
  // lie on the page.
  Container::addChild(_content);
  addedToStage.add({this, &ProductPageBase::open});
}

void ProductPageBase::addChild(const base::Ref<ui::Node>& child) {
  _content->addChild(child);
  // Adding the tab buttons again brings them back above the new child.
  _content->addChild(hammersBtn);
  _content->addChild(strikesBtn);
}

void ProductPageBase::removeChild(const base::Ref<ui::Node>& child) {
  _content->removeChild(child);
}

void ProductPageBase::LoadResources(base::Callback<> onLoadedFunction) {
  // Kept for layOut, as two rounds of loading come in between.
  _onLaidOut = std::move(onLoadedFunction);
  loadTextures(*_assets,
               {{"MainMenu/upgrades/storeBackground", _background},
                {"MainMenu/upgrades/tlo", textures.upgradeTexture},
                {"MainMenu/upgrades/level", textures.LevelTexture},
                {"MainMenu/upgrades/info", textures.infoTexture},
                {"MainMenu/upgrades/strikes", _strikesTitle},
                {"MainMenu/upgrades/hammers", _hammersTitle}},
               {this, &ProductPageBase::loadButtons});
}

void ProductPageBase::loadButtons() {
  LoaderEngine loader({this, &ProductPageBase::layOut});
  for (const auto& button : {_exitBtn, strikesBtn, hammersBtn}) {
    loader.registerComponent(button);
  }
  loader.Load();
}

void ProductPageBase::layOut() {
  const auto background = _background->CreateImageFromTexture();
  background->setSize(Menu::StageWidth(), Menu::StageHeight());
  background->centreOn(0, 0);
  addChild(background);

  // Scaled before it is placed, because its position depends on the scaled width.
  DisplayObjectUtils::FitObjectByHeight(*_exitBtn, exitScreenShare, false);
  _exitBtn->setPosition(Menu::StageWidthM2() - _exitBtn->width() - exitMargin,
                        exitMargin - Menu::StageHeightM2());
  _exitBtn->triggerFun = {Menu::Instance(), &Menu::GamePoductsPageOff};
  addChild(_exitBtn);

  for (const auto& tab : {strikesBtn, hammersBtn}) {
    DisplayObjectUtils::FitObjectByHeight(*tab, tabScreenShare, false);
    tab->setScaleWhenDown(tabScaleWhenDown);
    tab->setY(Menu::StageHeightM2() - tab->height() - tabMargin);
  }
  // Its right edge is at the middle of the stage. The hammers button is given no x here.
  strikesBtn->setX(-strikesBtn->width());

  strikeText = makeTitle(*_strikesTitle);
  hammersText = makeTitle(*_hammersTitle);
  // Comes last, so that the subclass finds the titles and the buttons ready.
  _onLaidOut();
}

void ProductPageBase::open() {
  setPosition(Menu::StageWidthM2(), Menu::StageHeightM2());
  // Set anew each time the page comes onto the stage, so that it grows from nothing.
  _content->setAlpha(0);
  _content->setScale(0);
  _animation = ui::animate(_content, MenuConsts::PopUpInTime, ui::Ease::OutBack)
                   .alpha(1)
                   .scale(1)
                   .play(ui::menuAnimations());
}

void ProductPageBase::remove() {
  // From here until closed, dispose just leaves a note.
  closingPage = this;
  locked = true;
  _animation = ui::animate(_content, MenuConsts::PopUpOutTime, ui::Ease::InBack)
                   .alpha(0)
                   .scale(0)
                   .onComplete({this, &ProductPageBase::closed})
                   .play(ui::menuAnimations());
}

void ProductPageBase::closed() {
  // Must come before dispose, which would otherwise take the page for one still closing and put
  // the work off again.
  closingPage = nullptr;
  locked = false;
  // Matters when the next page ends the closing early: the animation must not go on to call this a
  // second time.
  _animation.stop();
  removeFromParent();
  if (_disposeWhenClosed) {
    dispose();
  }
}

void ProductPageBase::dispose() {
  // While the page is closing this is true and nothing is freed yet. The call from closed finds
  // closingPage empty, so it does the work.
  _disposeWhenClosed = closingPage.get() == this;
  if (!_disposeWhenClosed) {
    // The tabs go before the pictures that their cards show.
    disposeTabs();
    _assets->disposeAllAssets();
    Container::dispose();
  }
}

} // namespace game

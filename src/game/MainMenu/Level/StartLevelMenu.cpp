/*
 * Shows the controls before a level begins, sells extra bananas, and then sets the level going.
 * `layOut` builds the screen once both buttons are loaded. A purchase goes from `offerBanana`
 * through a yes/no window to `buyBanana` and, when the product calls back, to `bananaBought`,
 * which changes the shared `Poziom` counters. `start` ends the menu, with a detour through the
 * tutorial if `FirstLunch` is set.
 */
#include "game/MainMenu/Level/StartLevelMenu.h"

#include "game/Advertisment/AdsCenter.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Main.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/GoldPage.h"
#include "game/MainMenu/Level/Tutorial.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/YesNoPopUp.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Widgets/Markup.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/Products/GameProductBase.h"
#include "game/Ustawienia/UserSettings.h"
#include "game/World.h"
#include "ui/Image.h"
#include "ui/Texture.h"

#include <utility>

namespace game {
namespace {

constexpr double bandHeight = 100;
constexpr double iconSize = 50;
constexpr double gap = 5;

// Kept outside the menu for the whole run, so a later menu does not show the tutorial again.
bool tutorialShown = false;

} // namespace

StartLevelMenu::StartLevelMenu(levelPage& lp) : _page(lp) {}

void StartLevelMenu::ShowMenu() {
  _page.addChild(base::share(this));
}

void StartLevelMenu::startLoading() {
  _startButton = base::make<StartBtn>();
  _startButton->triggerFun = {this, &StartLevelMenu::start};
  _addButton = base::make<AddBanana>();
  _addButton->triggerFun = {this, &StartLevelMenu::offerBanana};

  LoaderEngine loader({this, &StartLevelMenu::layOut});
  loader.registerComponent(_startButton);
  loader.registerComponent(_addButton);
  loader.Load();
}

void StartLevelMenu::layOut() {
  const double width = Menu::StageWidth();
  const double bandTop = Menu::StageHeightM2() + 50;
  const double bandMiddle = bandTop + bandHeight / 2;

  const auto dim = DisplayObjectUtils::stageCover();
  dim->setAlpha(0.5);
  // The dimming cover stays outside `_controls`, so it remains when the controls are hidden for an
  // offer.
  addChild(dim);

  _controls = addNew<ui::Container>();
  const auto band = _controls->addNew<ui::Image>(Grafika::TempTexture());
  band->setSize(width, bandHeight);
  band->setY(bandTop);

  DisplayObjectUtils::FitObjectByHeight(*_startButton, 0.12, false);
  _startButton->centreOn(width / 2, Menu::StageHeightM2() - _startButton->height() / 2);
  _controls->addChild(_startButton);

  _defendText = _controls->addNew<SmTextField>(width / 2, bandHeight, 32);
  _defendText->setUseAsHtml(true);
  _defendText->setColor(SmTextField::White);
  _defendText->setHAlign(ui::HAlign::Right);
  _defendText->setPosition(50, bandTop);

  const auto icon =
      _controls->addNew<ui::Image>(ui::Texture::fromBitmap(Grafika::BananaBitmapData()));
  icon->setSize(iconSize, iconSize);
  // The items of the band are chained from left to right, each placed from the right edge of the
  // one before, so their order here matters.
  icon->setPosition(_defendText->bounds().right() + gap, bandMiddle - iconSize / 2);

  // The button and its count share a container, so that `updateTexts` can hide both at once when
  // no extras are left.
  _extraBananas = _controls->addNew<ui::Container>();
  _addButton->setPosition(icon->bounds().right() + gap, bandMiddle - _addButton->height() / 2);
  _extraBananas->addChild(_addButton);
  _extrasLeftText = _extraBananas->addNew<SmTextField>(width / 4, iconSize, 30);
  _extrasLeftText->setColor(SmTextField::White);
  _extrasLeftText->setHAlign(ui::HAlign::Left);
  _extrasLeftText->setPosition(_addButton->bounds().right(), bandMiddle - iconSize / 2);
  updateTexts();

  const auto hint =
      _controls->addNew<SmTextField>(width, bandHeight, DeviceConfig::isPhone() ? 30 : 26);
  hint->setColor(SmTextField::White);
  hint->setVAlign(ui::VAlign::Top);
  hint->setText("zoom camera with two fingers to see those monkeys better!");
  hint->setY(bandTop + bandHeight);

  finishLoading();
}

void StartLevelMenu::updateTexts() {
  _extraBananas->visible = Poziom::ileExtraBananow > 0;
  _defendText->setText("Defend : " +
                       highlighted(Poziom::BananasCount.toString(), _defendText->fontSize() + 15));
  _extrasLeftText->setText(":" + std::to_string(Poziom::ileExtraBananow));
}

void StartLevelMenu::offerBanana() {
  _offer = base::make<YesNoPopUp>();
  _offer->Load();
  _offer->setUseAsHtml(true);
  _offer->setText("Add 1 extra banana for " + highlighted(std::to_string(Poziom::extraBananPrice)) +
                  " coins ?");
  _offer->setOnYes({this, &StartLevelMenu::buyBanana});
  _offer->setOnNo({this, &StartLevelMenu::closeOffer});
  _controls->visible = false;
  // The controls come back when the offer leaves the stage, whichever answer took it away.
  _offer->removedFromStage.add({this, [this] { _controls->visible = true; }});
  Menu::Instance()->GoldPageOn();
  _offer->addToStage();
}

void StartLevelMenu::closeOffer() {
  Menu::Instance()->GoldPageOff();
  // `_offer` is cleared before `remove` runs, so a further call finds null and leaves the window
  // alone.
  if (const auto offer = std::exchange(_offer, nullptr)) {
    offer->remove();
  }
}

void StartLevelMenu::buyBanana() {
  closeOffer();
  const bool onOffer = Poziom::ileExtraBananow > 0;
  GameProductBase({this, &StartLevelMenu::bananaBought}, Poziom::extraBananPrice, onOffer).Buy();
}

void StartLevelMenu::bananaBought() {
  // The maximum goes up first, because `setValue` notifies the banana counter, whose caption reads
  // it. From 5/5 the text goes straight to 6/6; in the other order it would be set to 6/5.
  ++Poziom::maxBananow;
  Poziom::BananasCount.setValue(Poziom::BananasCount.Value() + 1);
  --Poziom::ileExtraBananow;
  updateTexts();
}

void StartLevelMenu::start() {
  Main::MainAdsController().RemoveFullScreenBanner();
  if (GoldPage::instance()->isInStage()) {
    GoldPage::instance()->RemoveFromStage();
  }
  // This clears the controls on the first pass and, when `start` runs again, the tutorial.
  disposeChildren();

  // `exchange` runs only when `FirstLunch` is true, and it marks the tutorial as shown at once.
  // When the tutorial calls `start` again, the condition therefore fails and the level begins.
  if (Main::SETTINGS->FirstLunch() && !std::exchange(tutorialShown, true)) {
    addNew<Tutorial>(base::Callback<>(this, &StartLevelMenu::start));
    return;
  }
  Main::ResumeApplication();
  Menu::CoreMain->world->Start();
  levelPage::hideStartLevelMenu();
  dispose();
}

} // namespace game

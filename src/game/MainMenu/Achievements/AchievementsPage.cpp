/*
 * Opens, builds and closes the achievements list, with `openPage` holding the current page. `Show`
 * creates a page and starts a chain in which each step begins when the one before has loaded:
 * `startLoading` fetches the textures, `loadButtons` the buttons, `build` lays everything out, and
 * `open` puts the page on the menu. `Hide` undoes this, and is shared by the exit button and the
 * keyboard handler. A page is not reused, because disposing of it also disposes of its assets.
 */
#include "game/MainMenu/Achievements/AchievementsPage.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/GameAchievement.h"
#include "game/AssetsPackage/GoldAssets.h"
#include "game/Main.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/GoldPage.h"
#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/InfoPopUp.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Utils/TextureBatch.h"
#include "game/MainMenu/Widgets/DragableSprite.h"

#include <utility>

namespace game {
namespace {

constexpr double gap = 10;

base::Ref<AchievementsPage> openPage;

} // namespace

void AchievementsPage::Show() {
  AchievementsControllerBase& controller = Main::MainAchievemtController();
  if (!controller.LoggedIn()) {
    InfoPopUp::ShowInfo("you must be logged in to game center to view achievements.", true,
                        SmTextField::White, 1);
    return;
  }
  // A page that has finished loading but is off the stage does not block a new one, which then
  // takes its place.
  if (openPage && (openPage->isLoading() || openPage->onStage())) {
    return;
  }
  controller.requestAchievements();
  openPage = base::make<AchievementsPage>();
  // The constructor has already noted whether the gold bar was on. Turning it off any earlier
  // would make that note false, and `Hide` would not bring the bar back.
  if (openPage->_goldBarWasOn) {
    Menu::Instance()->GoldPageOff();
  }
  openPage->onLoaded({openPage, &AchievementsPage::open});
  openPage->Load();
}

void AchievementsPage::Hide() {
  // Emptying `openPage` first makes a second call do nothing, while the local reference keeps the
  // page alive until it is disposed of.
  if (const auto page = std::exchange(openPage, nullptr)) {
    if (page->_goldBarWasOn) {
      Menu::Instance()->GoldPageOn();
    }
    Menu::Instance()->removeChild(page);
    page->dispose();
  }
}

AchievementsPage::AchievementsPage()
    : _assets(base::make<AssetColection>()), _exitBtn(base::make<ExitBtn>()),
      _goldBarWasOn(GoldPage::instance()->isInStage()) {
  _exitBtn->triggerFun = &Hide;
  if (Main::MainAchievemtController().NativeAchievementsWindowSupported()) {
    _gameCenterBtn = base::make<GameCenterBtn>();
  }
  KeyboardHandler::handleWhileOnStage(*this, &Hide);
}

void AchievementsPage::dispose() {
  _assets->disposeAllAssets();
  Container::dispose();
}

void AchievementsPage::startLoading() {
  Menu::Instance()->loadingInfo->show();
  _rowTextures.coin = _assets->CreateTexture(GoldAssets::CoinBitMapData());
  // The loader fills these members in, and they can be used from `loadButtons` on.
  loadTextures(*_assets,
               {{"MainMenu/achievements page/achievement", _rowTextures.inProgress},
                {"MainMenu/achievements page/achievementCompleted", _rowTextures.completed},
                {"MainMenu/achievements page/progress", _rowTextures.fill},
                {"MainMenu/achievements page/progress-background", _rowTextures.barBackground},
                {"MainMenu/achievements page/reward-btn", _rowTextures.rewardButton},
                {"MainMenu/achievements page/progressStart", _rowTextures.startCap},
                {"MainMenu/achievements page/progressEnd", _rowTextures.endCap},
                {"MainMenu/achievements page/text-tlo", _headerBackground},
                {"MainMenu/achievements page/text", _title}},
               {this, &AchievementsPage::loadButtons});
}

// The buttons are loaded before the layout because `addHeader` computes their places from their
// sizes.
void AchievementsPage::loadButtons() {
  LoaderEngine loader({this, &AchievementsPage::build});
  loader.registerComponent(_exitBtn);
  if (_gameCenterBtn) {
    loader.registerComponent(_gameCenterBtn);
  }
  loader.Load();
}

void AchievementsPage::build() {
  Main::MainAchievemtController().SaveAllAchievements();
  // The list goes in before the header, so that rows dragged upwards pass beneath it.
  addChild(makeList());
  addHeader();
  Menu::Instance()->loadingInfo->hide();
  finishLoading();
}

base::Ref<DragableSprite> AchievementsPage::makeList() const {
  auto list = base::make<DragableSprite>();
  list->XAxis = false;
  list->addBackground(DisplayObjectUtils::stageCover());

  // With a header 80 high, the first row is at 80 + 10 = 90; if that row is 160 high, the next is
  // at 90 + 160 + 10 = 260. The rows scale themselves on construction, so `append` measures their
  // final size.
  double top = _headerBackground->Height() + gap;
  const auto append = [&](const base::Ref<ui::Node>& row) {
    row->setPosition(Menu::StageWidthM2() - row->width() / 2, top);
    list->addChild(row);
    top += row->height() + gap;
  };
  for (const auto& achievement : Main::MainAchievemtController().Achievements()) {
    // An achievement that is not visible still gets a row once it is complete.
    if (achievement->Visible() || achievement->isComplete()) {
      append(base::make<AchievementSprite>(achievement, _rowTextures));
    }
  }
  // This relies on the background not being counted among the children.
  if (list->numChildren() == 0) {
    const auto notice = base::make<SmTextField>(300, 100, 20);
    notice->setColor(SmTextField::White);
    notice->setText("you have no achievements to show.");
    append(notice);
  }
  return list;
}

void AchievementsPage::addHeader() {
  const auto background = _headerBackground->CreateImageFromTexture();
  // Only the width is stretched, so the texture's height, which `makeList` used, still holds.
  background->setWidth(Menu::StageWidth());
  addChild(background);

  const auto title = _title->CreateImageFromTexture();
  title->setX(Menu::StageWidthM2() - title->width() / 2);
  addChild(title);

  // One margin serves both directions: a header 80 high and a button 60 high leave 10 above, below
  // and to the right.
  const double margin = (background->height() - _exitBtn->height()) / 2;
  _exitBtn->setPosition(Menu::StageWidth() - _exitBtn->width() - margin, margin);
  addChild(_exitBtn);
  if (_gameCenterBtn) {
    _gameCenterBtn->setPosition(_exitBtn->x() - gap - _gameCenterBtn->width(), margin);
    addChild(_gameCenterBtn);
  }
}

void AchievementsPage::open() {
  Menu::Instance()->addChild(base::share(this));
}

} // namespace game

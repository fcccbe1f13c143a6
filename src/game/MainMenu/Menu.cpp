/*
 * Swaps pages in two stages. `switchTo` opens a fresh texture collection and starts building the
 * new page, which stays off the stage until it reports itself to `changeCurrent`. That method
 * releases the old textures, the store and the old page before the new one goes in. The in-game
 * store is no page of its own in this sense: it lies over the current one and pauses the active
 * map.
 */
#include "game/MainMenu/Menu.h"

#include "game/Advertisment/AdsCenter.h"
#include "game/Animation/Animations.h"
#include "game/Main.h"
#include "game/MainMenu/Achievements/AchievementNotification.h"
#include "game/MainMenu/GoldPage.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MainMenu/Map/MenuSwiatow.h"
#include "game/MainMenu/Map/SwiatMapBase.h"
#include "game/MainMenu/PopUps/LoadingLevelPage.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "game/MainMenu/PopUps/popUp.h"
#include "game/MainMenu/StartPage/startPage.h"
#include "game/MainMenu/Store/GameProductsPage.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/Ustawienia/Gold.h"
#include "runtime/Application.h"

#include <utility>

namespace game {
namespace {

base::Weak<Menu> root;

base::Ref<AssetColection>& currentColection() {
  static auto colection = base::make<AssetColection>();
  return colection;
}

} // namespace

Menu::Menu() {
  root = this;
  Gold::instance();
  for (auto* layer : {&_content, &_popUpContent, &_goldContent, &_overContent}) {
    *layer = base::make<ui::Container>();
    // The array's order is the stacking order, with the overlays on top. The qualified call adds
    // to the root itself; `Menu::addChild` would put the layer inside `_content` and use
    // `_popUpContent` before it is made.
    Container::addChild(*layer);
  }
  AchievementNotification::parentContent = _overContent;
  addedToStage.add({this, &Menu::reachedStage});
}

Menu* Menu::Instance() {
  return root.get();
}

ui::Stage& Menu::STAGE() {
  return *Main::uiView;
}

AssetColection& Menu::assetColection() {
  return *currentColection();
}

void Menu::reachedStage() {
  // One arrival on the stage is enough; another must not make the overlay and the gold bar again.
  addedToStage.remove({this, &Menu::reachedStage});
  loadingInfo = base::make<LoadingPage>(*_overContent);
  _goldPage = base::make<GoldPage>();
}

void Menu::init(Main& main) {
  CoreMain = &main;
}

void Menu::MainMenuOn(base::Callback<> onComplete) {
  switchTo(PageKind::Start, std::move(onComplete));
}

void Menu::MenuSwiatowOn(base::Callback<> onComplete) {
  switchTo(PageKind::WorldSelection, std::move(onComplete));
}

void Menu::lastView(base::Callback<> onComplete) {
  // The page reads this only in its `pageReady`, so the wish also reaches a world selection that
  // is already being built.
  MenuSwiatow::restoreLastView = true;
  MenuSwiatowOn(std::move(onComplete));
}

void Menu::LevelMenuOn() {
  Main::MainAdsController().RemoveFullScreenBanner();
  switchTo(PageKind::Level, {});
}

void Menu::switchTo(PageKind kind, base::Callback<> onComplete) {
  // With nothing pending, the current collection belongs to the page on screen and is set aside.
  // Otherwise that has already happened, and the current collection holds the textures of the page
  // being dropped.
  if (!_pending) {
    _oldAssetColection = currentColection();
  } else if (kind == _pendingKind && kind != PageKind::Level) {
    // A level page shows the play that it was built for, so a second one is never a repeat.
    return;
  } else {
    std::exchange(_pending, nullptr)->dispose();
    assetColection().disposeAllAssets();
  }
  // Must precede `makePage`, because pages can start loading in their constructors and would
  // otherwise fill the previous collection.
  currentColection() = base::make<AssetColection>();
  _onComplete = std::move(onComplete);
  _pendingKind = kind;
  _pending = makePage(kind);
}

base::Ref<ui::Container> Menu::makePage(PageKind kind) {
  const PageReady ready{this, &Menu::changeCurrent};
  if (kind == PageKind::Start) {
    return base::make<startPage>(*this, *CoreMain, ready);
  }
  if (kind == PageKind::WorldSelection) {
    return base::make<MenuSwiatow>(ready, *CoreMain);
  }
  return base::make<levelPage>(ready);
}

void Menu::changeCurrent(ui::Container& page) {
  // A page that was dropped for another may still report that it is ready. Only the pending one
  // may take the stage.
  if (&page != _pending.get()) {
    return;
  }
  std::exchange(_oldAssetColection, nullptr)->disposeAllAssets();
  dropStore();
  removeCurrentPage();
  Main::STAGE().releaseFreeMemory();
  _current = std::exchange(_pending, nullptr);
  addChild(_current);
  // Runs last, so that the callback finds the new page in place and the old one gone.
  _onComplete();
}

void Menu::removeCurrentPage() {
  if (const auto page = std::exchange(_current, nullptr)) {
    removeChild(page);
    page->dispose();
  }
}

void Menu::LoadingLevel(bool loading) {
  const auto& overlay = LoadingLevelPage::Instance();
  AdsCenter& adverts = Main::MainAdsController();
  if (loading) {
    GoldPageOff();
    removeAllChildren();
    Animations::RemoveAllAnimations();
    LevelMenuOn();
    _overContent->addChild(overlay);
    overlay->touchable = true;
    // Comes after `LevelMenuOn`, which has the previous banner removed. The new one is shown when
    // loading ends.
    adverts.CatcheFullScreenBanner();
  } else if (_overContent->contains(overlay)) {
    // Reached only with the overlay up, so a stray call with false brings no banner.
    adverts.ShowFullScreenBanner();
    overlay->remove();
    overlay->touchable = false;
  }
}

void Menu::addChild(const base::Ref<ui::Node>& child) {
  ClearPopUpContent();
  _content->addChild(child);
}

void Menu::addChildAt0(const base::Ref<ui::Node>& child) {
  ClearPopUpContent();
  _content->addChildAt(child, 0);
}

void Menu::removeChild(const base::Ref<ui::Node>& child) {
  ClearPopUpContent();
  _content->removeChild(child);
}

void Menu::removeAllChildren() {
  ClearPopUpContent();
  _content->removeChildren();
}

void Menu::ClearPopUpContent() {
  // Takes the front child each time, since every pass shortens the list. `child` holds its own
  // reference, which keeps the window alive for `remove()` after it has left the layer.
  while (!_popUpContent->children().empty()) {
    const auto child = _popUpContent->children().front();
    child->removeFromParent();
    if (const auto window = std::dynamic_pointer_cast<popUp>(child)) {
      window->remove();
    }
  }
}

void Menu::GoldPageOn() {
  _goldPage->AddToStage();
}

void Menu::GoldPageOff() {
  _goldPage->RemoveFromStage();
}

void Menu::GamePoductsPageOn() {
  loadingInfo->show();
  if (!_store) {
    _store = base::make<GameProductsPage>();
    _store->onLoaded({this, &Menu::showStore});
    _store->Load();
  } else if (_store->isLoaded()) {
    // A store that is still loading is not shown yet; its `onLoaded` will call `showStore`.
    showStore();
  }
}

void Menu::showStore() {
  loadingInfo->hide();
  addChild(_store);
  Main::MainAdsController().ShowFullScreenBanner();
  if (activeSwiatMap) {
    activeSwiatMap->Pause();
  }
}

void Menu::GamePoductsPageOff() {
  if (const auto store = std::exchange(_store, nullptr)) {
    store->remove();
    if (activeSwiatMap) {
      // This zooms the map in again, and the end of that zoom considers the rating prompt anew.
      activeSwiatMap->Resume();
    }
    store->dispose();
  }
}

/// A store that was opened while the next page was being built goes with the map under it.
void Menu::dropStore() {
  if (const auto store = std::exchange(_store, nullptr)) {
    // A store that is still loading has left the overlay up. The map is not resumed here, because
    // its page is about to go.
    loadingInfo->hide();
    store->removeFromParent();
    store->dispose();
  }
}

} // namespace game

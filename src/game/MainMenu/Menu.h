#pragma once

#include "ui/Container.h"
#include "ui/Stage.h"

namespace game {

class AssetColection;
class GameProductsPage;
class GoldPage;
class LoadingPage;
class Main;
class SwiatMapBase;

/// A page calls this once, with itself, when it has loaded and laid out all of its parts.
using PageReady = base::Callback<ui::Container&>;

/// The root of the 2D interface: four layers (pages, windows, gold bar, overlays) and the switch
/// from one page to the next.
///
/// Every page loads into a texture collection of its own. The page on screen keeps working, and
/// keeps its textures, until the next one is ready.
class Menu final : public ui::Container {
public:
  Menu();

  /// Null until the application has made the root.
  static Menu* Instance();
  /// From `init` on.
  static inline base::Weak<Main> CoreMain;

  /// 1024 x 768 units on a screen narrower than 1024 pixels; otherwise its units are pixels.
  static ui::Stage& STAGE();
  static double StageWidth() { return STAGE().stageWidth(); }
  static double StageHeight() { return STAGE().stageHeight(); }
  static double StageWidthM2() { return StageWidth() / 2; }
  static double StageHeightM2() { return StageHeight() / 2; }

  /// The collection of the newest page. There is one before any page, too.
  static AssetColection& assetColection();

  /// The "loading..." overlay, once the root is on the stage.
  base::Ref<LoadingPage> loadingInfo;
  /// The map that was last activated or resumed; it sets this itself.
  base::Weak<SwiatMapBase> activeSwiatMap;

  void init(Main& main);

  // Page switches. `onComplete` runs when the new page is on screen. Asking again for the page that
  // is being built does nothing; asking for another drops it.
  void MainMenuOn(base::Callback<> onComplete = {});
  void MenuSwiatowOn(base::Callback<> onComplete = {});
  /// The world selection, showing the map as the player left it.
  void lastView(base::Callback<> onComplete = {});
  void removeCurrentPage();

  /// True starts a new level page behind the level-loading overlay; false fades the overlay out.
  void LoadingLevel(bool loading);

  // The page layer. Each of these first closes the windows of the pop-up layer.
  void addChild(const base::Ref<ui::Node>& child) override;
  /// Behind the current page.
  void addChildAt0(const base::Ref<ui::Node>& child);
  void removeChild(const base::Ref<ui::Node>& child) override;
  /// Disposes nothing; the current page stays current.
  void removeAllChildren();

  ui::Container& popUpContent() const { return *_popUpContent; }
  void addInfoPopUp(const base::Ref<ui::Node>& window) { _popUpContent->addChild(window); }
  /// Takes every window off at once, without any completion.
  void ClearPopUpContent();

  ui::Container& goldContent() const { return *_goldContent; }
  void GoldPageOn();
  void GoldPageOff();

  /// Opens and closes the in-game store over the current page.
  void GamePoductsPageOn();
  void GamePoductsPageOff();

private:
  enum class PageKind { Start, WorldSelection, Level };

  void reachedStage();
  void LevelMenuOn();
  void switchTo(PageKind kind, base::Callback<> onComplete);
  base::Ref<ui::Container> makePage(PageKind kind);
  void changeCurrent(ui::Container& page);
  void showStore();
  void dropStore();

  base::Ref<ui::Container> _content;
  base::Ref<ui::Container> _popUpContent;
  base::Ref<ui::Container> _goldContent;
  base::Ref<ui::Container> _overContent;
  base::Ref<GoldPage> _goldPage;
  base::Ref<GameProductsPage> _store;

  base::Ref<ui::Container> _current;
  /// The page being built.
  base::Ref<ui::Container> _pending;
  PageKind _pendingKind = PageKind::Start;
  /// While a page is being built, the collection of the one on screen.
  base::Ref<AssetColection> _oldAssetColection;
  base::Callback<> _onComplete;
};

} // namespace game

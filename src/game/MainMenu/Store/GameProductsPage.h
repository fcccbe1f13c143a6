#pragma once

#include "game/MainMenu/Store/ProductPageBase.h"
#include "game/MainMenu/Utils/LoadedComponent.h"

namespace game {

class HammersPage;
class UpgradesPage;

/// The in-game store: a tab of strikes and a tab of hammers. Each opening makes a new one.
class GameProductsPage final : public ProductPageBase, public LoadedComponent {
public:
  GameProductsPage();

  // For the badges.
  static unsigned NewHammersCount();
  static unsigned NewStrikesCount();

protected:
  void startLoading() override;
  void disposeTabs() override;

private:
  void build(const base::Ref<AtfLoadedData>& buyButton);
  void buildHammersTab();
  void buildStrikesTab();
  void partLoaded();
  void shown();
  void left();
  void openStrikesTab();
  void openHammersTab();

  /// The tab of strikes (not a world, though "swiat" is one).
  base::Ref<UpgradesPage> _swiat1;
  base::Ref<HammersPage> _hammers;
  /// The strike cards whose picture is not in yet, and the building of the tabs.
  unsigned _partsToLoad = 0;
};

} // namespace game

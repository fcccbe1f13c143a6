#pragma once

#include "game/MainMenu/Utils/LoadedComponent.h"
#include "ui/Container.h"

namespace game {

/// The in-game store.
class GameProductsPage : public ui::Container, public LoadedComponent {
public:
  GameProductsPage();

  static unsigned NewHammersCount();
  static unsigned NewStrikesCount();

  /// Animates the page out, then takes it off its parent.
  void remove();
  /// While the page is animating out, this waits until it has left.
  void dispose() override;

protected:
  void startLoading() override;
};

} // namespace game

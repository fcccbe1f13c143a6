#pragma once

#include "game/Constants/TimeOfDay.h"
#include "game/MainMenu/PopUps/popUp.h"
#include "game/MainMenu/Utils/LoadedComponent.h"

namespace game {

class LevelButton;
class LevelMenuBtn;
class Main;
class MemPoziom;

/// The time-of-day chooser: a card for each time that a level offers.
class LevelMenu final : public popUp, public LoadedComponent {
public:
  explicit LevelMenu(Main& main);

  /// Shows the cards of that level.
  void init(const LevelButton& lvl);
  /// Starts the level, which disposes of the map and this window.
  void playLevel(TimeOfDay pora);

  void dispose() override;

private:
  void startLoading() override;

  Main& _main;
  base::Ref<ui::Container> _row;
  /// By time of day.
  std::array<base::Ref<LevelMenuBtn>, timesOfDay.size()> _cards;
  const MemPoziom* _level = nullptr;
};

} // namespace game

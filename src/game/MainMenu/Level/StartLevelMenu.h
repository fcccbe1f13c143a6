#pragma once

#include "game/MainMenu/Utils/LoadedComponent.h"
#include "ui/Container.h"

namespace game {

class levelPage;

/// Stands over a level until play begins.
class StartLevelMenu : public ui::Container, public LoadedComponent {
public:
  explicit StartLevelMenu(levelPage& lp);

  void ShowMenu();

protected:
  void startLoading() override;
};

} // namespace game

#pragma once

#include "game/MainMenu/PopUps/popUp.h"
#include "game/MainMenu/Utils/LoadedComponent.h"

namespace game {

class MemLevel;
class levelPage;

/// The window that closes every play, won or lost.
class EndLevelMenu : public popUp, public LoadedComponent {
public:
  explicit EndLevelMenu(levelPage& lvlPage);

  void ShowMenu(const MemLevel& lvl);

protected:
  void startLoading() override;
};

} // namespace game

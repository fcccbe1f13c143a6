#pragma once

#include "game/MainMenu/PopUps/popUp.h"
#include "game/MainMenu/Utils/LoadedComponent.h"

namespace game {

class levelPage;

/// The window that pauses a level for as long as it is up.
class PauseMenu : public popUp, public LoadedComponent {
public:
  explicit PauseMenu(levelPage& lvlPage);

  void remove() override;

protected:
  void startLoading() override;
};

} // namespace game

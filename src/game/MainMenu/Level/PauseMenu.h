#pragma once

#include "game/MainMenu/PopUps/popUp.h"
#include "game/MainMenu/Utils/LoadedComponent.h"

namespace game {

class levelPage;
class SmButton;

/// The window that pauses a level for as long as it is up.
class PauseMenu final : public popUp, public LoadedComponent {
public:
  explicit PauseMenu(levelPage& lvlPage);

  /// The game goes on at once, while the window is still leaving.
  void remove() override;

private:
  void startLoading() override;
  void layOut();
  void reachedStage();

  base::Ref<SmButton> _sound;
  base::Ref<SmButton> _exit;
  base::Ref<SmButton> _repeat;
  base::Ref<SmButton> _resume;
};

} // namespace game

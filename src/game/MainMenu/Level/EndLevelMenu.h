#pragma once

#include "game/MainMenu/PopUps/popUp.h"
#include "game/MainMenu/Utils/LoadedComponent.h"

namespace game {

class ImageW;
class levelPage;
class MemLevel;
class SmButton;
class WinView;

/// The window that closes every play. It presents the outcome that the level fixed and has already
/// saved, and leads on: to the map, the same play again, or the next.
class EndLevelMenu final : public popUp, public LoadedComponent {
public:
  explicit EndLevelMenu(levelPage& lvlPage);

  /// Once, with the record of the time of day just played.
  void ShowMenu(const MemLevel& lvl);

private:
  void startLoading() override;
  void layOut();
  void layOutFailView();
  void layOutButtons();
  void setNextButton();

  // Each first drops the menu, and with it the rest of the presentation.
  void BackFun();
  void RepeatFun();
  void NextFun();

  levelPage& _page;
  base::Ref<WinView> _winView;
  base::Ref<ui::Container> _failView;
  base::Ref<ImageW> _failPicture;
  base::Ref<SmButton> _back;
  base::Ref<SmButton> _repeat;
  base::Ref<SmButton> _next;
};

} // namespace game

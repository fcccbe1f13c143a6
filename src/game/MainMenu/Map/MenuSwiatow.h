#pragma once

#include "game/MainMenu/Menu.h"

namespace game {

class SmButton;

/// The world selection ("swiat" is a world): the page that carries the map and the way back.
class MenuSwiatow final : public ui::Container {
public:
  MenuSwiatow(PageReady onLoaded, Main& main);

  /// Has the next page of this kind open with the world that was shown last.
  static inline bool restoreLastView = false;

  /// Closes the time-of-day chooser if it is open, or else goes back to the start page.
  void Prev();
  /// Only world 0 exists; any other number does nothing.
  void setCurrentSwiat(unsigned world);

private:
  void pageReady();

  PageReady _onLoaded;
  base::Ref<SmButton> _back;
  base::Ref<SwiatMapBase> _map;
};

} // namespace game

#pragma once

#include "game/MainMenu/Menu.h"

namespace game {

/// The world selection: the page that carries the map.
class MenuSwiatow : public ui::Container {
public:
  MenuSwiatow(PageReady onLoaded, Main& main);

  static inline bool restoreLastView = false;
};

} // namespace game

#pragma once

#include "game/MainMenu/Menu.h"

namespace game {

/// The title page.
class startPage : public ui::Container {
public:
  startPage(Menu& parent, Main& main, PageReady onLoaded);
};

} // namespace game

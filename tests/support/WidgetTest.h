/*
 * Puts an empty sheet above the menu and turns finger actions into touches on the game, each
 * followed by one frame.
 */
#pragma once

#include "game/MainMenu/Menu.h"
#include "support/GameTest.h"
#include "ui/Image.h"

/// The running game with a blank sheet over its start page, for trying widgets on.
class WidgetTest : public GameTest {
protected:
  void SetUp() override {
    // The saves must be filled before the first game() call, which loads them.
    drive::saves::returningPlayer();
    game();
    sheet->addNew<ui::Quad>(game::Menu::StageWidth(), game::Menu::StageHeight());
    game::Menu::Instance()->addChild(sheet);
  }

  void down(int finger, ui::Point at) { touch(runtime::TouchPhase::Began, finger, at); }
  void move(int finger, ui::Point to) { touch(runtime::TouchPhase::Moved, finger, to); }
  void up(int finger, ui::Point at) { touch(runtime::TouchPhase::Ended, finger, at); }

  const base::Ref<ui::Container> sheet = base::make<ui::Container>();

private:
  void touch(runtime::TouchPhase phase, int finger, ui::Point at) {
    game().touch(phase, finger, at);
    // Lets widgets react before the test's next check or touch.
    game().frames(1);
  }
};

/*
 * Adds two logging listeners over the start page and sends back presses while they are added
 * again, removed or switched off. The log shows which listener got each press, and the exit
 * question shows when none was left to take it.
 */
#include "game/MainMenu/KeyboardHandler.h"

#include "support/Frames.h"
#include "support/GameTest.h"

namespace game {
namespace {

using KeyboardHandlerTest = GameTest;

/// Over the start page, whose own handler asks before leaving the game.
TEST_F(KeyboardHandlerTest, TheBackKeyGoesToTheNewestHandlerAndARepeatedOneKeepsItsPlace) {
  game();
  KeyboardHandler& keys = KeyboardHandler::Instance();
  std::vector<std::string> calls;
  Listener older(calls, "older");
  Listener newer(calls, "newer");
  const auto back = [this] {
    game().back();
    game().frames(1);
  };

  keys.addOnBackListener(older.callback());
  keys.addOnBackListener(newer.callback());
  keys.addOnBackListener(older.callback());
  // `older` was added first and again last. Had the repeat moved it to the top, this press would
  // log "older".
  back();
  EXPECT_EQ(calls, (std::vector<std::string>{"newer"}));

  keys.removeOnBackListener(newer.callback());
  back();
  keys.BackBtnEnabled = false;
  back();
  keys.BackBtnEnabled = true;
  // Two presses followed the removal, but the one made with BackBtnEnabled off is lost, so "older"
  // appears once.
  EXPECT_EQ(calls, (std::vector<std::string>{"newer", "older"}));

  keys.removeOnBackListener(older.callback());
  back();
  EXPECT_EQ(calls, (std::vector<std::string>{"newer", "older"}));
  game().waitFor("Do you want to exit?");
  EXPECT_FALSE(game().exited());
}

} // namespace
} // namespace game

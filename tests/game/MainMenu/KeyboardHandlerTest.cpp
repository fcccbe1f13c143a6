#include "game/MainMenu/KeyboardHandler.h"

#include "support/GameTest.h"

namespace game {
namespace {

using KeyboardHandlerTest = GameTest;

/// Over the start page, whose own handler asks before leaving the game.
TEST_F(KeyboardHandlerTest, TheBackKeyGoesToTheNewestHandlerAndARepeatedOneKeepsItsPlace) {
  game();
  KeyboardHandler& keys = KeyboardHandler::Instance();
  const auto owner = base::make<base::Object>();
  std::string calls;
  const base::Callback<> older{owner.get(), [&calls] { calls += "older "; }};
  const base::Callback<> newer{owner.get(), [&calls] { calls += "newer "; }};
  const auto back = [this] {
    game().back();
    game().frames(1);
  };

  keys.addOnBackListener(older);
  keys.addOnBackListener(newer);
  keys.addOnBackListener(older);
  back();
  EXPECT_EQ(calls, "newer ");

  keys.removeOnBackListener(newer);
  back();
  keys.BackBtnEnabled = false;
  back();
  keys.BackBtnEnabled = true;
  EXPECT_EQ(calls, "newer older ");

  keys.removeOnBackListener(older);
  back();
  EXPECT_EQ(calls, "newer older ");
  game().waitFor("Do you want to exit?");
  EXPECT_FALSE(game().exited());
}

} // namespace
} // namespace game

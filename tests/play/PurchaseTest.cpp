#include "drive/Saves.h"
#include "runtime/Store.h"
#include "support/DriveProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

void openStore(DriveProcess& game) {
  game("boot");
  game("press MainMenu/przyciski/startPage/play");
  game("press MainMenu/przyciski/swiatupgrades/1/store");
  game("wait MainMenu/upgrades/tlo");
  game("frames 30");
}

TEST(Purchases, SurviveARestart) {
  const TempFolder saves;
  runtime::openSaves(saves.path);
  drive::saves::returningPlayer();
  drive::saves::gold(1107);
  runtime::closeSaves();
  {
    DriveProcess game(saves.path);
    openStore(game);
    game("press 100");
    game("press 500");
    game("press MainMenu/upgrades/storeHammers");
    game("drag 1000 300 500 300");
    game("frames 30");
    game("tap 640 570");
    game("press MainMenu/upgrades/hammers/equip");
    EXPECT_EQ(game.finish(), 0);
  }

  DriveProcess game(saves.path);
  openStore(game);
  EXPECT_EQ(game("state")["gold"], 7);
  EXPECT_TRUE(game.shows("300")) << "the standard strike's third level";
  EXPECT_TRUE(game.shows("400")) << "the forward strike's second level";
  game("press MainMenu/upgrades/storeHammers");
  EXPECT_FALSE(game.shows("500")) << "the toy hammer's price";
  EXPECT_EQ(game.finish(), 0);

  runtime::openSaves(saves.path);
  EXPECT_EQ(runtime::openStore("Mlotek.Inventory").getInt("_ActiveHammerNumber"), 7);
}

} // namespace

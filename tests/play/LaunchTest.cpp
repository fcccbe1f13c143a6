/*
 * Starts the game and its driver as child processes and checks them from outside, by their exit
 * codes, error lines, answers and the stores they leave behind. Each test has a save folder of its
 * own, so launches are counted from zero.
 */
#include "runtime/Store.h"
#include "support/DriveProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

TEST(Launch, TheFirstWritesItsStoresAndTheSecondIsCounted) {
  const TempFolder saves;
  for (int launch = 0; launch < 2; ++launch) {
    DriveProcess game(saves.path);
    game("frames 150");
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(game.errors(), "");
  }

  // The stores are opened here only after both processes have finished.
  runtime::openSaves(saves.path);
  EXPECT_EQ(runtime::openStore("Settings").getInt("_lunchNumber"), 2);
  // Only the first entry spells out std::pair, because the type of the whole list is deduced from
  // it.
  for (const auto& [store, key] : {std::pair{"User.Gold", "userGold"},
                                   {"AdvetismentCenterSharedObject", "firstTimeCreation"},
                                   {"Mlotek.Inventory", "_ActiveHammerNumber"},
                                   {"Mlotek.Name.7", "_active"},
                                   {"World.1.Standard.Hit", "atackEnabled"},
                                   {"World.1.WHIRL.Hit", "level"},
                                   {"Level.0.16", "kupiony"},
                                   {"0.16.2", "_score"}}) {
    EXPECT_TRUE(runtime::openStore(store).has(key)) << store;
  }
}

TEST(Launch, WhatCannotWorkIsRefusedInOneLine) {
  const TempFolder saves;
  const std::string game = ChildProcess::built("quorvex");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{game, "--colour"}, "--colour"},
      {{game, "--size", "wide"}, "wide"},
      {{game, "--config", "toaster"}, "There is no config for name: toaster"},
      {{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", game, "--saves", saves.path}, "display"},
  };
  for (const auto& [command, complaint] : cases) {
    ChildProcess process(command);
    EXPECT_EQ(process.finish(), 1) << complaint;
    EXPECT_THAT(process.errors(), HasSubstr(complaint));
    // Exactly one newline means that the complaint comes without a second message after it.
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 1) << process.errors();
  }
}

TEST(Launch, TheDriverAnswersABadCommandAndGoesOn) {
  const TempFolder saves;
  DriveProcess game(saves.path);
  for (const char* command : {"dance", "frames", "frames -1", "frames 1.5", "touch over 1 2 3",
                              "level 0 0", "autoplay 10"}) {
    EXPECT_EQ(game.ask(command)["ok"], false) << command;
  }
  game("frames 150");
  EXPECT_EQ(game.ask("level 17 0")["ok"], false);
  // The refused commands may not have advanced the game, so the count is exactly the 150 frames of
  // the one accepted command.
  EXPECT_EQ(game("state")["frame"], 150);

  game("focus lost");
  EXPECT_EQ(game("frames 200")["exited"], true);
  EXPECT_EQ(game.finish(), 0);
}

} // namespace

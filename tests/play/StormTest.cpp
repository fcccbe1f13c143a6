/*
 * Lets a storm of input loose on the game under several combinations of save, screen size and
 * options, and expects it to end in good order after seeing enough of the game. Each test
 * parameter is an index into the table of weathers, which also supplies the test's name. The last
 * test runs in this process instead, because it has to block the game's pages by hand.
 */
#include "drive/Storm.h"
#include "drive/Saves.h"
#include "game/Main.h"
#include "runtime/Store.h"
#include "support/DriveProcess.h"
#include "support/Environment.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "ui/Image.h"
#include "ui/Stage.h"

#include <gmock/gmock.h>

#include <iostream>

namespace {

enum class Save { Empty, MuchGold, Everything };

struct Weather {
  const char* name;
  Save save;
  std::vector<std::string> options;
};

/// Any folder of pictures will do.
const std::string adverts = ChildProcess::built("test-data");

const Weather weathers[] = {
    {"Empty", Save::Empty, {"--no-draw"}},
    {"EmptySmallArm", Save::Empty, {"--no-draw", "--size", "800x480", "--arm"}},
    {"EmptyPc", Save::Empty, {"--no-draw", "--config", "pc_config"}},
    {"GoldWideAdverts", Save::MuchGold, {"--no-draw", "--size", "1920x820", "--adverts", adverts}},
    {"GoldPcSquare", Save::MuchGold, {"--no-draw", "--size", "1024x768", "--config", "pc_config"}},
    {"EverythingPc", Save::Everything, {"--no-draw", "--config", "pc_config", "--arm"}},
    {"EverythingAdverts", Save::Everything, {"--no-draw", "--arm", "--adverts", adverts}},
    {"EverythingDrawn", Save::Everything, {"--size", "160x96"}},
};

void prepare(const std::filesystem::path& folder, Save save, int seed) {
  runtime::openSaves(folder);
  if (save == Save::Everything) {
    drive::saves::returningPlayer();
    // The argument runs from 1 to 7 with the seed. With the default seed the three weathers that
    // have everything get seeds 6, 7 and 8, and so 7, 1 and 2.
    drive::saves::everythingBought(1 + seed % 7);
    drive::saves::allLevelsOpen();
    drive::saves::allStars();
  }
  // Holds for both of the richer saves, so a player who has everything gets the gold as well.
  if (save != Save::Empty) {
    drive::saves::gold(60000);
    // Adverts begin with the third launch.
    runtime::openStore("Settings").set("_swiat", 0);
    // The game counts its own start on top of this, so the storm runs in the sixth launch, well
    // past the third.
    runtime::openStore("Settings").set("_lunchNumber", 5);
    runtime::openStore("Settings").set("_ads", true);
    runtime::openStore("Settings").flush();
  }
  runtime::closeSaves();
}

using Storm = testing::TestWithParam<int>;

TEST_P(Storm, BreaksNothingAndLeavesAWayBack) {
  const Weather& weather = weathers[GetParam()];
  // Adding the index gives each weather a different seed, while one setting still repeats them
  // all.
  const int seed = fromEnvironment("STORM_SEED", 1) + GetParam();
  const TempFolder saves;
  prepare(saves.path, weather.save, seed);
  auto options = weather.options;
  options.insert(options.end(), {"--seed", std::to_string(seed)});

  DriveProcess game(saves.path, options);
  nlohmann::json tally = game("storm " + std::to_string(fromEnvironment("STORM_FRAMES", 12000)));
  EXPECT_EQ(game.finish(), 0) << game.errors();
  EXPECT_GT(tally["seen"].size(), 30U);
  // Only the number is printed, not the long list. This must come after the check above, which
  // needs the list itself.
  tally["seen"] = tally["seen"].size();
  std::cout << tally << '\n';
}

INSTANTIATE_TEST_SUITE_P(, Storm, testing::Range<int>(0, std::size(weathers)),
                         [](const auto& info) { return weathers[info.param].name; });

using StormInProcess = GameTest;

TEST_F(StormInProcess, ADeadEndLetsTheGameExitOnALossOfFocusAgain) {
  drive::saves::returningPlayer();
  // The game has to be running before its view can be covered.
  game();
  // A blank sheet over every page leaves no way back to the map.
  game::Main::uiView->addNew<ui::Quad>(game().screen().width, game().screen().height);
  // The storm has to report the dead end itself, and the game must still be running afterwards.
  EXPECT_THAT([&] { drive::Storm(game()).rage(1); },
              testing::ThrowsMessage<drive::Refusal>(testing::HasSubstr("no way back")));
  ASSERT_FALSE(game().exited());

  game().focus(false);
  // The exit does not come at once with the loss of focus, so the game gets 150 frames to carry it
  // out.
  game().frames(150);
  EXPECT_TRUE(game().exited());
}

} // namespace

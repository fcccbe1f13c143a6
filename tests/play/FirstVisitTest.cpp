/*
 * Plays a new player's first visit in one driver process, then starts a second process on the same
 * save folder and checks that stars and gold are still there. The inner block ends the first
 * process before the second one opens the folder.
 */
#include "drive/Pictures.h"
#include "support/DriveProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace picture = drive::picture;

namespace {

const std::string firstHint = "tap and move to rotate camera";

void press(DriveProcess& game, std::initializer_list<std::string> pictures) {
  for (const std::string& name : pictures) {
    game("press " + name);
  }
}

TEST(FirstVisit, LeadsByTouchThroughALevelWhoseStarsOutliveTheRun) {
  const TempFolder saves;
  const std::string day = picture::card(game::TimeOfDay::MORNING);
  std::string starCount;
  unsigned gold = 0;
  {
    DriveProcess game(saves.path);
    game("boot");
    press(game, {picture::play, picture::yes});
    game("wait " + picture::news);
    press(game, {picture::exit, picture::play});
    game("wait MainMenu/comic/storys/1/6");
    press(game, {picture::exit, picture::level(0), day, picture::start});
    game("wait " + firstHint);
    press(game, {picture::yes});
    game("wait MainMenu/tutorial/strike2");
    press(game, {picture::yes});
    game("wait " + picture::pause);

    // Winning matters for what follows: the star count and the gold earned here are what the
    // second run is compared with.
    ASSERT_EQ(game("autoplay 30000")["level"]["won"], true);
    game("frames 200");
    const std::size_t stars = game.all(picture::wonStar).size();
    ASSERT_GT(stars, 0U);
    // With two stars the text to wait for on the map is ": 2/9".
    starCount = ": " + std::to_string(stars) + "/9";
    press(game, {picture::back});
    game("wait " + starCount);
    gold = game("state")["gold"];
    EXPECT_GT(gold, 0U);
  }

  // No news, no comic and no tutorial this time.
  DriveProcess game(saves.path);
  game("boot");
  press(game, {picture::play});
  game("wait " + starCount);
  EXPECT_EQ(game("state")["gold"], gold);
  game("frames 100");
  press(game, {picture::level(0), day, picture::start});
  // No tutorial page is confirmed here, unlike in the first run, yet the level has to be playing
  // after 20 frames.
  game("frames 20");
  EXPECT_EQ(game("state")["level"]["phase"], "playing");
}

} // namespace

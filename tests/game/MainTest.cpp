/*
 * Follows the whole game from its start to its exit: splashes, stage size, loss of focus, the back
 * key and a lost GPU context. Saves and setup have to be in place before the first call of game()
 * or play(), which starts the game. Time is counted in frames, and the two seconds between a loss
 * of focus and the exit are 100 of them, so the exit falls on frame 101.
 */
#include "game/Main.h"

#include "drive/Pictures.h"
#include "game/MainMenu/Menu.h"
#include "game/QuorvexAndroid.h"
#include "game/Ustawienia/UserSettings.h"
#include "runtime/Application.h"
#include "runtime/Overlay.h"
#include "support/Frames.h"
#include "support/GameTest.h"
#include "ui/Stage.h"

namespace picture = drive::picture;

namespace game {
namespace {

using MainTest = GameTest;

TEST(StartUp, GoesThroughBothSplashesToTheStartPageAndItsMusic) {
  // A reference, so each later check sees the overlay as it is at that moment.
  const auto& overlay = runtime::Overlay::instance().pictures();
  static drive::Driver game({.drawing = drive::Drawing::Never});
  CallCounter contextCreated;
  Main::onContextCreated(contextCreated.callback());

  const auto engineLogo = overlay.back();
  game.frames(10);
  EXPECT_NEAR(engineLogo->alpha, 0.5, 1e-9);
  game.frames(85);
  EXPECT_EQ(engineLogo->alpha, 1);
  // Frame 118 by now: the first logo has gone and three other pictures have taken its place, but
  // the context callback still waits for the splashes to end.
  game.frames(23);
  EXPECT_THAT(overlay,
              testing::AllOf(testing::SizeIs(3), testing::Not(testing::Contains(engineLogo))));
  EXPECT_EQ(contextCreated.calls, 0);

  game.skipSplash();
  EXPECT_LT(game.frame(), 130);
  EXPECT_THAT(overlay, testing::IsEmpty());
  EXPECT_EQ(contextCreated.calls, 1);
  EXPECT_TRUE(game.find(picture::play));
  EXPECT_THAT(runtime::Mixer::instance().playingPaths(),
              testing::ElementsAre("/music/menu/menu.mp3"));
}

TEST_F(MainTest, ANarrowScreenGetsTheStandardStage) {
  setup.size = {800, 480};
  game();
  // The stage does not take over the screen's 800 x 480.
  EXPECT_EQ(Main::uiView->stageWidth(), 1024);
  EXPECT_EQ(Main::uiView->stageHeight(), 768);
}

TEST_F(MainTest, TheGameEndsTwoSecondsAfterItLostFocusEvenIfFocusCameBack) {
  play();
  game().focus(false);
  game().frames(50);
  EXPECT_FALSE(Main::Paused());
  // Neither the return of focus nor the second loss restarts the count. 50 + 50 frames bring it to
  // its limit, and one more ends the game.
  game().focus(true);
  game().focus(false);
  game().frames(50);
  EXPECT_FALSE(game().exited());
  game().frames(1);
  EXPECT_TRUE(game().exited());
}

TEST_F(MainTest, ALossOfFocusEndsTheGameOnlyIfExitIsAllowedBothWhenFocusGoesAndWhenTimeIsUp) {
  play();
  QuorvexAndroid::CanExitOnDeactive = false;
  game().focus(false);
  game().frames(1);
  // Allowing the exit afterwards must not help, since the loss itself started no count.
  QuorvexAndroid::CanExitOnDeactive = true;
  game().frames(150);
  EXPECT_FALSE(game().exited()) << "a loss while exit was held back armed the exit";

  game().focus(true);
  game().focus(false);
  game().frames(1);
  // Here the count has started, but the permission is gone when it runs out, so nothing happens.
  QuorvexAndroid::CanExitOnDeactive = false;
  game().frames(150);
  EXPECT_FALSE(game().exited());

  QuorvexAndroid::CanExitOnDeactive = true;
  game().focus(true);
  game().focus(false);
  // A full new count runs from this loss, which shows that the expired one left nothing behind.
  game().frames(100);
  EXPECT_FALSE(game().exited());
  game().frames(1);
  EXPECT_TRUE(game().exited()) << "the exit that ran out was not forgotten";
}

TEST(StartUp, OnAPhoneFocusLostWhileTheGameLoadsNeitherMutesNorPausesButEndsIt) {
  static drive::Driver game({.arm = true, .drawing = drive::Drawing::Never});
  // The loading has begun, and the 3D world is still to come.
  ASSERT_TRUE(game.runUntil([] { return Main::SETTINGS != nullptr; }));
  game.focus(false);
  game.frames(1);
  ASSERT_EQ(game.game().world, nullptr);
  // 1 + 99 frames reach the limit. Until then the volume stays at 1 and nothing is paused, unlike
  // a loss of focus during play.
  game.frames(99);
  EXPECT_FALSE(game.exited());
  EXPECT_EQ(runtime::Mixer::instance().globalVolume(), 1);
  EXPECT_FALSE(Main::Paused());
  game.frames(1);
  EXPECT_TRUE(game.exited());
}

TEST_F(MainTest, OnAPhoneLosingFocusPausesAndMutes) {
  setup.arm = true;
  play();
  game().focus(false);
  game().frames(2);
  EXPECT_EQ(runtime::Mixer::instance().globalVolume(), 0);
  game().focus(true);
  game().frames(2);
  EXPECT_EQ(runtime::Mixer::instance().globalVolume(), 1);
  // The sound comes back with the focus, but the pause stays.
  EXPECT_TRUE(Main::Paused());
}

TEST_F(MainTest, TheBackKeyOnTheStartPageAsksBeforeExiting) {
  drive::saves::returningPlayer();
  game().back();
  game().press(picture::exit);
  game().frames(20);
  // The prompt is not on the stage, and the game still runs, as the next back key shows.
  EXPECT_FALSE(shows("Do you want to exit?"));

  game().back();
  game().waitFor("Do you want to exit?");
  game().press(picture::yes);
  EXPECT_TRUE(game().exited());
}

TEST_F(MainTest, ASecondExitPromptTakesThePlaceOfTheFirst) {
  drive::saves::returningPlayer();
  const auto prompts = [this] { return all("Do you want to exit?").size(); };
  game().frames(1);
  Menu::CoreMain->Exit();
  game().waitFor("Do you want to exit?");
  Menu::CoreMain->Exit();
  // Leaves time for the first prompt to go away, so that one is counted and not two.
  game().frames(60);
  EXPECT_EQ(prompts(), 1U);

  // With a prompt open, the back key closes it and neither exits nor asks again.
  game().back();
  game().frames(60);
  EXPECT_EQ(prompts(), 0U);
  EXPECT_FALSE(game().exited());
}

TEST_F(MainTest, ALostGpuContextEndsTheGame) {
  game();
  Main::STAGE().postContextLost();
  game().frames(1);
  EXPECT_TRUE(game().exited());
}

} // namespace
} // namespace game

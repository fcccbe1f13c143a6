/*
 * Goes through the windows around a level: the tutorial, the start menu with its extra bananas,
 * the loading cover, the pause menu and the end menu. The tests press pictures and then compare
 * the phase, the items shown, the gold and the sounds, with times counted in frames at 50 to the
 * second. The end menu tests share helpers that either set the score, coins and bananas and clear
 * the waves, or leave the level to be lost, and then wait for the phase to become Ended.
 */
#include "drive/Pictures.h"
#include "game/PoziomyPackage/MemPoziom.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/Ustawienia/UserSettings.h"
#include "support/ProgressTest.h"
#include "support/Waves.h"

namespace picture = drive::picture;

namespace {

using namespace game;
using drive::Phase;
using testing::Contains;
using testing::HasSubstr;

const std::string highScoreBadge = "MainMenu/end menu/high-score";
const std::string allBananasBadge = "MainMenu/end menu/allBananas";

using TutorialTest = GameTest;
using StartLevelMenuTest = ProgressTest;
using PauseMenuTest = ProgressTest;
using LoadingLevelTest = ProgressTest;

TEST_F(TutorialTest, IgnoresTheBackKeyAndComesOnce) {
  game().level(0, TimeOfDay::MORNING);
  game().press(picture::start);
  game().waitFor("MainMenu/tutorial/rotate1");
  game().back();
  // The pictures change every 50 frames, so after 55 the second one stands in place of the first,
  // and the back key before it has closed nothing.
  game().frames(55);
  EXPECT_TRUE(shows("tap and move to rotate camera"));
  EXPECT_TRUE(shows("MainMenu/tutorial/rotate2"));
  EXPECT_FALSE(shows("MainMenu/tutorial/rotate1"));
  EXPECT_EQ(game().phase(), Phase::Ready);
  game().startLevel();
  EXPECT_FALSE(shows("MainMenu/tutorial/strike1"));

  game().level(0, TimeOfDay::MORNING);
  game().frames(100);
  game().press(picture::start);
  // The phase is Playing straight after the press, where the first time the tutorial held it at
  // Ready.
  EXPECT_EQ(game().phase(), Phase::Playing);
}

TEST_F(TutorialTest, ItsPicturesTakeTurnsEverySecondOfUnpausedTime) {
  const auto framesUntilShown = [&](const std::string& picture) {
    return framesUntil([&] { return shows("MainMenu/tutorial/" + picture); });
  };
  game().level(0, TimeOfDay::MORNING);
  game().press(picture::start);
  game().waitFor("MainMenu/tutorial/rotate1");
  EXPECT_NEAR(framesUntilShown("rotate2"), 50, 1);
  EXPECT_NEAR(framesUntilShown("rotate1"), 50, 1);

  game().frames(20);
  Main::PauseApplication();
  EXPECT_FALSE(game().runUntil([&] { return shows("MainMenu/tutorial/rotate2"); }, 120));
  Main::ResumeApplication();
  // 20 of the picture's 50 frames had passed before the pause, so 30 are left after it. The 120
  // paused frames must not count, or the change would already have come.
  EXPECT_NEAR(framesUntilShown("rotate2"), 30, 1);

  game().press(picture::yes);
  game().waitFor("MainMenu/tutorial/strike1");
  EXPECT_FALSE(shows("MainMenu/tutorial/rotate1") || shows("MainMenu/tutorial/rotate2"));
  EXPECT_NEAR(framesUntilShown("strike2"), 50, 1);
  EXPECT_NEAR(framesUntilShown("strike1"), 50, 1);
}

TEST_F(StartLevelMenuTest, ExtraBananasCostGoldRunOutAndLastForOnePlay) {
  const auto buy = [&] {
    game().press(picture::addBanana);
    game().waitFor("Add 1 extra banana for 100 coins ?");
    game().press(picture::yes);
    settle();
  };
  drive::saves::gold(350);
  game().level(16, TimeOfDay::NIGHT);
  game().waitFor("Defend : 2");
  // 350 gold pays for three bananas at 100 each and leaves 50, while the count goes from 2 to 5.
  for (int i = 0; i < 3; ++i) {
    buy();
  }
  EXPECT_TRUE(shows("Defend : 5"));
  // After the repeat the button is there again with the same 50 gold, so it is the number bought
  // that hides it here, not the price.
  EXPECT_FALSE(shows(picture::addBanana));
  game().startLevel();
  EXPECT_TRUE(shows("5/5"));

  game().press(picture::pause);
  game().press(picture::repeat);
  game().waitFor("Defend : 2");
  settle();
  buy();
  // The bananas bought before went with the earlier play. The 50 gold left cannot pay 100, so this
  // purchase changes neither the count nor the gold.
  EXPECT_TRUE(shows("Defend : 2"));
  EXPECT_TRUE(shows(":3"));
  EXPECT_EQ(gold(), 50U);
}

TEST_F(StartLevelMenuTest, MakesWayForTheOfferAndReturnsAfterTheBackKey) {
  game().level(16, TimeOfDay::NIGHT);
  game().press(picture::addBanana);
  settle();
  EXPECT_FALSE(shows(picture::start));
  // The key has to close just the offer: the start menu comes back, and its start button still
  // works below.
  game().back();
  settle();
  EXPECT_TRUE(shows(picture::goldBar));

  game().press(picture::start);
  settle();
  EXPECT_EQ(game().phase(), Phase::Playing);
  EXPECT_FALSE(shows(picture::goldBar));
}

TEST_F(LoadingLevelTest,
       CoversAllWhileTheLevelLoadsWithTheGoldBarGoneAndLetsTheMenuBeTappedAsItFades) {
  const std::string cover = "packaged/loading.atf";
  // Needs `content` to be on screen, as the result of find() is dereferenced directly.
  const auto alphaOf = [this](const std::string& content) { return game().find(content)->alpha; };
  openMap();
  ASSERT_TRUE(shows(picture::goldBar));
  game().level(4, TimeOfDay::EVENING);
  // Its slide-out ends at once with every other tween of the menus.
  ASSERT_EQ(game().phase(), Phase::Loading);
  EXPECT_FALSE(shows(picture::goldBar));

  game().waitFor(picture::start);
  std::vector<std::string> front;
  for (const ui::ScreenItem& item : game().itemsInFront()) {
    front.push_back(item.content);
  }
  EXPECT_EQ(front, (std::vector<std::string>{"", cover}));
  // Stops early in the fade, so that the tap below goes to the start button while the cover is
  // still drawn over it.
  game().runUntil([&] { return alphaOf(cover) < 0.9; });
  EXPECT_GT(alphaOf(cover), 0.5);
  game().tap(game().find(picture::start)->area.centre());
  game().frames(2);
  EXPECT_EQ(game().phase(), Phase::Playing);
  EXPECT_TRUE(shows(cover));
  settle();
  EXPECT_FALSE(shows(cover));
}

TEST_F(PauseMenuTest, EveryWayOutLeavesTheGameRunning) {
  const std::pair<std::string, Phase> ways[] = {{picture::resume, Phase::Playing},
                                                {picture::repeat, Phase::Ready},
                                                {picture::exit, Phase::None}};
  // Each way out leaves the level in another phase, so every round begins with a level of its own.
  for (const auto& [button, phase] : ways) {
    play();
    game().press(picture::pause);
    ASSERT_TRUE(Main::Paused());
    game().press(button);
    // Read before settle(), so the pause has to end with the press itself and not when the menu
    // has gone.
    EXPECT_FALSE(Main::Paused()) << button;
    settle();
    EXPECT_EQ(game().phase(), phase) << button;
    EXPECT_FALSE(shows(picture::repeat)) << button;
  }
  EXPECT_TRUE(shows(picture::store));
}

TEST_F(PauseMenuTest, TheBackKeyPausesAndResumesAndIsIgnoredWhileTheMenuLeaves) {
  play();
  game().back();
  game().frames(1);
  EXPECT_TRUE(Main::Paused());
  settle();
  game().back();
  game().frames(1);
  EXPECT_FALSE(Main::Paused()) << "resumed at the press, before the menu has gone";
  EXPECT_TRUE(shows(picture::repeat));
  game().back();
  game().frames(1);
  EXPECT_FALSE(Main::Paused()) << "paused again while the menu was leaving";
  settle();
  EXPECT_FALSE(shows(picture::repeat));
  EXPECT_EQ(game().phase(), Phase::Playing);

  // With the menu gone the key pauses again, so the press that was ignored has not left it
  // switched off.
  game().back();
  game().frames(1);
  EXPECT_TRUE(Main::Paused());
  game().waitFor(picture::resume);
}

TEST_F(PauseMenuTest, ItsSoundSwitchStartsFromTheSettingAndChangesIt) {
  const std::string soundSwitch = "MainMenu/przyciski/sound";
  const std::string cross = "MainMenu/przyciski/soundOff";
  // The sound is turned off before any level is opened, so the cross in the pause menu can only
  // come from the setting.
  game().press(soundSwitch);
  ASSERT_FALSE(Main::SETTINGS->sound());
  play();
  game().press(picture::pause);
  EXPECT_TRUE(shows(cross));

  game().press(soundSwitch);
  EXPECT_TRUE(Main::SETTINGS->sound());
  EXPECT_FALSE(shows(cross));
  EXPECT_TRUE(shows(picture::resume)) << "the window stays";
  // A repeat and a second pause bring the menu up again, now with the sound on and therefore
  // without the cross.
  game().press(picture::repeat);
  game().startLevel();
  game().press(picture::pause);
  EXPECT_FALSE(shows(cross));
}

class EndLevelMenuTest : public ProgressTest {
protected:
  void awaitMenu() {
    // 30000 frames are ten minutes at 50 a second. A failed ASSERT leaves only this helper, and
    // the test that called it runs on.
    ASSERT_TRUE(game().runUntil([&] { return game().phase() == Phase::Ended; }, 30000));
  }

  /// Runs up to the menu's first frame. The bananas left add 1000 each to `score`.
  void winFirstLevel(unsigned score, unsigned coins = 0, unsigned bananasLost = 0) {
    play();
    Poziom::ScoreNumber.setValue(score);
    Poziom::ColectedGold.setValue(coins);
    // Lowers the count the level started with, so `bananasLost` must not be larger than that: 7
    // lost out of 8 leaves 1.
    Poziom::BananasCount.setValue(Poziom::BananasCount.Value() - bananasLost);
    ASSERT_TRUE(clearEveryWave(game()));
    awaitMenu();
  }

  /// Checks that each sound starts that many seconds after `start`, in that order.
  void expectCues(int start, const std::vector<std::pair<std::string, double>>& cues) {
    for (const auto& [sound, seconds] : cues) {
      const std::string path = "/music/inne/" + sound + ".mp3";
      // Each wait goes on from the frame of the cue before it. A sound that came too early is
      // found at once and misses its time, which is how the order is checked.
      game().runUntil([&] { return testing::Value(sounds(), Contains(path)); });
      EXPECT_NEAR((game().frame() - start) / 50.0, seconds, 0.07) << sound;
    }
  }

  // Nobody defends the bananas after play(), so the level is lost by letting it run to its end.
  // The background tells a loss from a win.
  void lose(int nr, TimeOfDay pora) {
    play(nr, pora);
    awaitMenu();
    settle();
    EXPECT_TRUE(shows("MainMenu/end menu/tlo-fail"));
    EXPECT_FALSE(shows("MainMenu/end menu/tlo"));
  }
};

TEST_F(EndLevelMenuTest, PresentsAWinInOrderAndPaysNothingItself) {
  winFirstLevel(4000, 7);
  // 50 for the win and the 7 coins are paid by the menu's first frame. The same 57 after the
  // presentation shows that it adds nothing.
  EXPECT_EQ(gold(), 57U);
  // Three stars share the second from 1.5 to 2.5, a third of a second apart: 1.5, 1.83 and 2.17.
  // The mood follows when that second is over.
  expectCues(game().frame(), {{"score", 1},
                              {"points/1", 1.5},
                              {"points/2", 1.83},
                              {"points/3", 2.17},
                              {"highScore", 2.3},
                              {"mood/w3", 2.5}});
  EXPECT_TRUE(shows("7"));
  settle();
  // 12000 is the score of 4000 and 1000 for each of the eight bananas left.
  for (const std::string& content : {highScoreBadge, allBananasBadge, {"12000"}, {"57"}}) {
    EXPECT_TRUE(shows(content)) << content;
  }
  EXPECT_EQ(all(picture::wonStar).size(), 3U);
  EXPECT_FALSE(shows("Old Hight Score : 0"));
  EXPECT_EQ(gold(), 57U);
}

TEST_F(EndLevelMenuTest, FewerStarsShareTheSameSecondAndTheMoodStillComesAtTwoAndAHalf) {
  // One banana saved is worth one star, all eight are worth two.
  winFirstLevel(0, 0, 7);
  expectCues(game().frame(), {{"points/1", 1.5}, {"mood/w1", 2.5}});
  EXPECT_EQ(all(picture::wonStar).size(), 1U);

  winFirstLevel(0);
  // Two stars split the same second into halves, so the second one comes at 2 instead of 1.83.
  expectCues(game().frame(), {{"points/1", 1.5}, {"points/2", 2}, {"mood/w2", 2.5}});
  EXPECT_EQ(all(picture::wonStar).size(), 2U);
}

TEST_F(EndLevelMenuTest, OnlyABetterScoreIsCelebratedAndTheBananasOnlyOnce) {
  winFirstLevel(0);
  winFirstLevel(0);
  game().frames(200);
  // Both wins score 8 x 1000 = 8000. The second only equals the best score, so it earns no badge.
  EXPECT_TRUE(shows("8000 : High Score"));
  EXPECT_EQ(all(picture::wonStar).size(), 2U);
  EXPECT_FALSE(shows(highScoreBadge));
  EXPECT_FALSE(shows(allBananasBadge));

  // One point on top of the bananas makes 8001, just enough to beat 8000.
  winFirstLevel(1);
  game().frames(200);
  EXPECT_TRUE(shows("Old Hight Score : 8000"));
  EXPECT_TRUE(shows(highScoreBadge));
}

TEST_F(EndLevelMenuTest, LeavingEarlyDropsThePresentationButNotTheReward) {
  winFirstLevel(4000);
  game().back();
  for (int frame = 0; frame < 200; ++frame) {
    game().frames(1);
    // "core.mp3" is the common ending of score.mp3 and highScore.mp3, so one pattern covers both
    // cues.
    ASSERT_THAT(sounds(), testing::Not(Contains(testing::AnyOf(
                              HasSubstr("core.mp3"), HasSubstr("/points/"), HasSubstr("/mood/")))));
  }
  EXPECT_TRUE(shows(picture::store));
  EXPECT_EQ(gold(), 50U);
}

TEST_F(EndLevelMenuTest, NextLeadsOnAfterALossUnlessNothingIsOpenOrLeft) {
  lose(0, TimeOfDay::NIGHT);
  EXPECT_TRUE(shows("not enough stars"));
  // Next is drawn although the following level lacks its stars, and a tap on it must leave the end
  // menu in place. After the loss on level 16 the button is missing altogether.
  game().tap(game().waitFor(picture::next).area.centre());
  EXPECT_EQ(game().phase(), Phase::Ended);

  lose(16, TimeOfDay::NIGHT);
  EXPECT_FALSE(shows(picture::next));

  lose(0, TimeOfDay::MORNING);
  game().press(picture::next);
  game().waitFor(picture::start);
}

} // namespace

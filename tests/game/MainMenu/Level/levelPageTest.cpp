/*
 * Tests the page shown while a level is played: its pause, the end menu that opens after a delay,
 * the captions that pay points, the counters and the wave announcements. The tests call the page's
 * functions or set the counters of Poziom directly instead of playing up to an event, then step
 * frames and look at the screen. Time is counted at 50 frames to the second, and a bonus is
 * measured as the change in Poziom::ScoreNumber.
 */
#include "game/MainMenu/Level/levelPage.h"

#include "drive/Pictures.h"
#include "game/Main.h"
#include "game/MainMenu/Hud/ComboSprite.h"
#include "game/MainMenu/Hud/ScoreField3D.h"
#include "game/MainMenu/Hud/Waver.h"
#include "game/PoziomyPackage/MemPoziom.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/QuorvexAndroid.h"
#include "game/Utils/MyTimer.h"
#include "support/GameTest.h"

namespace picture = drive::picture;

namespace game {
namespace {

class levelPageTest : public GameTest {
protected:
  void SetUp() override { drive::saves::returningPlayer(); }

  static levelPage& page() { return *levelPage::instance(); }

  /// What `action` adds to the level's score.
  static unsigned pointsFor(const std::function<void()>& action) {
    // Runs no frames of its own, so it sees only what `action` pays before it returns.
    const unsigned before = Poziom::ScoreNumber.Value();
    action();
    return Poziom::ScoreNumber.Value() - before;
  }

  /// Whether the text changes its size within that many frames.
  bool pops(const std::string& text, int frames) {
    // The size at the moment of the call counts as the resting one, so an earlier pop must be over
    // by then or its end would be taken for a new pop. The text has to stay on screen, as value()
    // throws without it.
    const ui::Rect atRest = game().find(text).value().area;
    return game().runUntil([&] { return game().find(text).value().area != atRest; }, frames);
  }
};

TEST_F(levelPageTest, PausesOnlyWhileTheLevelIsBeingPlayed) {
  game().level(0, TimeOfDay::MORNING);
  // Asks for a pause in each frame of the loading and once more before the start. If one took
  // effect or was kept for later, the level would be paused after startLevel().
  do {
    page().Pause();
    game().frames(1);
  } while (game().phase() == drive::Phase::Loading);
  page().Pause();
  game().startLevel();
  EXPECT_FALSE(Main::Paused() || shows(picture::resume));

  game().press(picture::pause);
  EXPECT_TRUE(Main::Paused());
  game().press(picture::resume);
  game().frames(10);
  EXPECT_FALSE(Main::Paused() || shows(picture::resume));

  // With the end menu on its way the level is no longer being played, so the back key must not
  // pause it either.
  levelPage::showEndLevelMenu(game().game().getPoziom(0, 0).dzien(), 1000);
  game().back();
  game().frames(5);
  EXPECT_FALSE(Main::Paused());
}

TEST_F(levelPageTest, AnEndMenuThatWasStillToComeDoesNotOpenOnTheNextPage) {
  play();
  levelPage::showEndLevelMenu(game().game().getPoziom(0, 0).dzien(), 1000);
  // The level is repeated before the delayed menu opens, and the 100 frames let its time pass on
  // the new page.
  game().game().RepeatLevel();
  game().frames(100);
  EXPECT_FALSE(page().isEndMenuShown());
  EXPECT_EQ(game().phase(), drive::Phase::Ready);
}

TEST_F(levelPageTest, TheBananaAlarmPopsEverySecondAndEndsWithABananaOrWithThePage) {
  play();
  const std::string outOf = "/" + std::to_string(Poziom::maxBananow);
  Poziom::BananasCount.setValue(0);
  game().frames(30);
  // The alarm comes every 50 frames. 30 have passed, so the next 18 must stay quiet and the pop
  // has to fall into the 4 after them, around frame 50.
  EXPECT_FALSE(pops("0" + outOf, 18));
  EXPECT_TRUE(pops("0" + outOf, 4));

  Poziom::BananasCount.setValue(1);
  // Lets a pop that is already under way finish, so that the 60 frames after it, more than a whole
  // alarm period, can show that no other follows.
  game().frames(30);
  EXPECT_FALSE(pops("1" + outOf, 60));

  Poziom::BananasCount.setValue(0);
  levelPage::showEndLevelMenu(game().game().getPoziom(0, 0).dzien(), 0);
  game().frames(5);
  // The extra reference keeps the page alive after EndLevel(), so its timers must be stopped by
  // leaving the page and not by its destruction.
  const base::Ref<levelPage> kept = base::share(&page());
  game().game().EndLevel();
  game().frames(200);
  EXPECT_EQ(MyTimer::runningCount(), 0);
}

TEST_F(levelPageTest, CaptionsPayTheirBonusesOnce) {
  play();
  // The bonus begins at exactly 95: 94.99 pays nothing and 95 pays 300.
  EXPECT_EQ(pointsFor([] { levelPage::Smash(94.99); }), 0);
  EXPECT_EQ(pointsFor([] { levelPage::Smash(95); }), 300);
  EXPECT_EQ(pointsFor([] { levelPage::Boom(); }), 500);
  EXPECT_THAT(sounds(), testing::Contains(testing::MatchesRegex("/music/m[123].mp3")).Times(1));
  for (const auto& [enemies, bonus] : {std::pair{1, 0}, {2, 600}, {3, 1000}, {6, 2800}}) {
    // The page is asked for a caption each time, because one that is still rising takes no combo
    // and would pay 0.
    EXPECT_EQ(pointsFor([count = enemies] { page().comboSprite().combo(count); }), bonus);
  }
  EXPECT_TRUE(shows("+ 600") && shows("+ 2800"));

  const auto label = base::make<ScoreField3D>();
  label->setScore(3000);
  label->addToStage();
  EXPECT_TRUE(shows("+ 3000"));
  // Showing the label pays nothing yet; its points come when it is removed. The second removal
  // finds them already paid.
  EXPECT_EQ(pointsFor([&] { label->removeFromStage(); }), 3000);
  EXPECT_EQ(pointsFor([&] { label->removeFromStage(); }), 0);

  // Counted after the label has left, so it is not one of the seven children that go within the
  // next 3 seconds.
  const std::size_t children = page().children().size();
  game().frames(150);
  EXPECT_EQ(page().children().size(), children - 7);
}

TEST_F(levelPageTest, TheBestScoreHeadsTheColumnOnlyOnceThereIsOne) {
  const auto bestScoreLine = [this] {
    return std::ranges::any_of(game().items(), [](const ui::ScreenItem& item) {
      return item.content.starts_with("high score");
    });
  };
  play(0);
  EXPECT_FALSE(bestScoreLine());
  const ui::Rect unbeaten = game().find("SCORE").value().area;

  // The best score is stored before the level is opened, so the page already has it when the
  // column appears.
  game().game().getPoziom(0, 1).setScore(4321, TimeOfDay::MORNING);
  play(1);
  const ui::Rect best = game().find("high score : 4321").value().area;
  const ui::Rect score = game().find("SCORE").value().area;
  // Without a best score "SCORE" stands at the top of the column. With one, the best score takes
  // that height and "SCORE" moves below it.
  EXPECT_NEAR(unbeaten.y, best.y, 1) << "the caption heads a column without a best score";
  EXPECT_LE(best.bottom(), score.y);
  EXPECT_NEAR(best.right(), game().screen().width, 5);
}

// A plain smash lasts 50 growing and 25 fading frames, a bonus caption 50 and 50. After the 30
// frames before the pause, 75 - 30 = 45 and 100 - 30 = 70 are left. The pause of 100 frames is
// longer than either, so captions that ran on would be gone when it ends.
TEST_F(levelPageTest, APlainSmashFadesInHalfASecondABonusCaptionInOneAndAPauseHoldsThem) {
  play();
  levelPage::Smash(50);
  levelPage::Smash(95);
  levelPage::Boom();
  game().frames(30);
  page().Pause();
  game().frames(100);
  page().UnPause();

  // Each grows for a second, then fades; 30 of their frames were played before the pause.
  const std::pair<std::string, int> framesLeft[] = {
      {"packaged/smash.png", 45}, {"packaged/super-smash.png", 70}, {"packaged/boom.png", 70}};
  std::map<std::string, int> goneAfter;
  for (int frame = 1; frame <= 100; ++frame) {
    game().frames(1);
    for (const auto& [picture, left] : framesLeft) {
      // Notes only the first frame without the picture. One that never goes has no entry, reads as
      // 0 below and fails there.
      if (!goneAfter.contains(picture) && !shows(picture)) {
        goneAfter[picture] = frame;
      }
    }
  }
  for (const auto& [picture, left] : framesLeft) {
    EXPECT_NEAR(goneAfter[picture], left, 1) << picture;
  }
}

TEST_F(levelPageTest, TwoSmashesWithinOneSmashSoundShowTwoCaptionsAndPlayOneSound) {
  play();
  levelPage::Smash(50);
  game().frames(5);
  levelPage::Smash(50);
  game().frames(1);
  EXPECT_EQ(all("packaged/smash.png").size(), 2U);
  EXPECT_THAT(sounds(), testing::Contains(testing::MatchesRegex("/music/m[123].mp3")).Times(1));
}

TEST_F(levelPageTest, ASecondComboWhileTheFirstRisesGetsACaptionOfItsOwnAndTheFirstIsUsedAgain) {
  play();
  ComboSprite& first = page().comboSprite();
  first.combo(2);
  game().frames(10);
  ComboSprite& second = page().comboSprite();
  EXPECT_NE(&second, &first);
  second.combo(2);
  EXPECT_EQ(pointsFor([&] { first.combo(3); }), 0U) << "a rising caption takes no combo";
  game().frames(1);
  // Two captions with "+ 600" and none with "+ 1000" show that the refused combo did not change
  // the text of the first one either.
  EXPECT_EQ(all("+ 600").size(), 2U);
  EXPECT_EQ(all("+ 1000").size(), 0U);

  game().frames(150);
  EXPECT_EQ(all("+ 600").size(), 0U);
  // After 3 seconds both captions are free again, and the older one is handed out rather than a
  // new one.
  EXPECT_EQ(&page().comboSprite(), &first);
}

TEST_F(levelPageTest, TheScorePopsAtEveryAssignmentEvenOfTheValueItShows) {
  play();
  Poziom::ScoreNumber.setValue(1234);
  // Waits until the pop of the first assignment is over. Only then can the next pop be put down to
  // assigning the same 1234 again.
  game().frames(60);
  EXPECT_FALSE(pops("1234", 60));
  Poziom::ScoreNumber.setValue(1234);
  EXPECT_TRUE(pops("1234", 5));
}

TEST_F(levelPageTest, EachWaveIsAnnouncedByItsNumberAndTheFourthAsTheLast) {
  play();
  const auto waveTexts = [this] {
    std::vector<std::string> texts;
    for (const ui::ScreenItem& item : game().items()) {
      if (item.content.find("wave") != std::string::npos) {
        texts.push_back(item.content);
      }
    }
    // Sorting makes the comparison independent of the order in which the two captions are drawn.
    std::ranges::sort(texts);
    return texts;
  };
  const std::vector<std::vector<std::string>> announced{{"1 wave", "1 wave !"},
                                                        {"2 wave", "2 wave !"},
                                                        {"3 wave", "3 wave !"},
                                                        {"last wave !", "last wave !!!"}};
  for (int wave = 0; wave < 4; ++wave) {
    // Waves are counted from 0, so 0 is announced as "1 wave" and 3 as the last. The texts of the
    // wave before must be gone within the 10 frames.
    levelPage::waver()->ShowWave(wave);
    game().frames(10);
    EXPECT_EQ(waveTexts(), announced[wave]) << wave;
  }
}

TEST_F(levelPageTest, AWaveAnnouncedDuringTheLastOnesSoundCutsItOffAndSoundsAfresh) {
  play();
  const auto announcing = [] { return playing("/music/inne/wave/1.mp3"); };
  const auto framesToSilence = [&] {
    int frames = 0;
    for (; announcing() > 0 && frames < 1000; ++frames) {
      game().frames(1);
    }
    return frames;
  };
  // Waits out an announcement that the start of the level may have set off, so that `length`
  // measures one whole sound.
  framesToSilence();
  levelPage::waver()->ShowWave(1);
  const int length = framesToSilence();
  ASSERT_GT(length, 20);

  levelPage::waver()->ShowWave(1);
  game().frames(length / 2);
  levelPage::waver()->ShowWave(2);
  EXPECT_EQ(announcing(), 1);
  // The second sound starts halfway through the first. If it were left out, silence would come
  // after about half of `length`; if the first ran on, two would be counted above.
  EXPECT_NEAR(framesToSilence(), length, 1);
}

TEST_F(levelPageTest, WaveCaptionsStandStillDuringAPause) {
  play();
  levelPage::waver()->ShowWave(3);
  game().frames(10);
  page().Pause();
  EXPECT_FALSE(pops("last wave !!!", 150));
  page().UnPause();
  // With the 10 frames before the pause this makes 105 unpaused frames, by which time the caption
  // with three marks has gone and the other one remains. The 150 paused frames have not used up
  // any of that time.
  game().frames(95);
  EXPECT_FALSE(shows("last wave !!!"));
  EXPECT_TRUE(shows("last wave !"));
}

} // namespace
} // namespace game

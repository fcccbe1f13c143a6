/*
 * Checks how sounds start, pause, fade and end, using the list of what is playing, the volumes and
 * the number of completion calls. Most tests open the game on its first page, where the menu music
 * plays, so that track turns up in their lists. Time moves by frames, 50 to the second, or by a
 * jump of the clock. The last fixture tests the click of a plain button on a bare sheet, without a
 * level.
 */
#include "game/Music/GameMusic.h"

#include "game/Main.h"
#include "game/Music/SoundSlot.h"
#include "game/Ustawienia/UserSettings.h"
#include "runtime/Clock.h"
#include "scene/Node.h"
#include "support/Failures.h"
#include "support/Frames.h"
#include "support/GameTest.h"
#include "support/WidgetTest.h"
#include "ui/Button.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* motor = "/music/inne/motor.mp3";
constexpr const char* menuMusic = "/music/menu/menu.mp3";

using GameMusicTest = GameTest;

TEST_F(GameMusicTest, StoppingEverythingFreesSlotsWithoutRunningCompletions) {
  game();
  SoundSlot slot;
  CallCounter completed;
  const auto sound = base::make<GameSound>(motor);
  sound->play(0, 1, 1, completed.callback());
  ASSERT_TRUE(slot.playIfFree(motor));
  // The slot refuses a second sound while its first is playing. Stopping everything must free it
  // again, which the next call to playIfFree shows.
  EXPECT_FALSE(slot.playIfFree(motor));

  GameMusic::stopAllMusic();
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_TRUE(slot.playIfFree(motor));
  // Time enough for the slot's new sound to run out, after which the slot holds none. The
  // completion of the sound that was stopped must not run late either.
  game().frames(1000);
  EXPECT_EQ(completed.calls, 0);
  EXPECT_FALSE(slot.sound());
}

TEST_F(GameMusicTest, TheMusicOutlastsADayOnAPageOrOnAPausedLevel) {
  constexpr std::int64_t day = 24LL * 60 * 60 * 1000;
  game();
  // A jump far beyond the length of any track, followed by one frame in which a finished sound
  // would be dropped from the list.
  runtime::advanceClock(day);
  game().frames(1);
  EXPECT_THAT(sounds(), ElementsAre(menuMusic));

  play();
  const auto inPlay = sounds();
  ASSERT_THAT(inPlay, testing::SizeIs(2)) << "the level's music and its ambience";
  Main::PauseApplication();
  runtime::advanceClock(day);
  game().frames(1);
  EXPECT_EQ(sounds(), inPlay);
}

TEST_F(GameMusicTest, APausableSoundGoesOnWhereThePauseStoppedIt) {
  game();
  CallCounter completed;
  const auto sound = base::make<GameSound>(motor, true);
  const auto framesToEnd = [&] {
    const int start = game().frame();
    // The counter runs on through both plays, so the end is noticed as a rise above the value at
    // the start.
    const int calls = completed.calls;
    game().runUntil([&] { return completed.calls > calls; });
    return game().frame() - start;
  };
  sound->play(0, 1, 0.3, completed.callback());
  // The length is measured from an undisturbed play, so the test does not depend on how long the
  // recording is.
  const int length = framesToEnd();

  sound->play(0, 1, 0.3, completed.callback());
  game().frames(30);
  Main::PauseApplication();
  game().frames(1000);
  // A pausable sound leaves the list during a pause, while the menu music, which is not pausable,
  // stays in it.
  EXPECT_THAT(sounds(), ElementsAre(menuMusic));
  Main::ResumeApplication();
  EXPECT_EQ(sound->Volume(), 0.3);
  // The 1000 paused frames do not count, and only the 30 played before them are missing from the
  // length.
  EXPECT_EQ(framesToEnd(), length - 30);
}

TEST_F(GameMusicTest, AFollowedSoundFadesWithTheDistanceFromTheCentre) {
  game();
  scene::Node rider;
  rider.setZ(1500);
  const auto sound = base::make<GameSound>(motor, true);
  sound->play(0, 1, 0.8);
  sound->setTarget3d(&rider);
  // The volume falls in a straight line to nothing at a distance of 2000: at 1500 a quarter of 0.8
  // is left. It is set as soon as the target is given, without waiting for a frame.
  EXPECT_DOUBLE_EQ(sound->Volume(), 0.2) << "from the start";
  for (const auto& [z, volume] : {std::pair{0, 0.8}, {1000, 0.4}, {2500, 0}}) {
    rider.setZ(z);
    game().frames(1);
    EXPECT_DOUBLE_EQ(sound->Volume(), volume);
  }

  // No frame is played after this move, so the volume, 0 until now, must be worked out again by
  // the resuming itself.
  rider.setZ(1000);
  Main::PauseApplication();
  Main::ResumeApplication();
  EXPECT_DOUBLE_EQ(sound->Volume(), 0.4) << "on resuming";
}

TEST_F(GameMusicTest, ASecondFadeTakesOverFromWhereTheFirstStood) {
  game();
  CallCounter first;
  CallCounter second;
  const auto sound = GameSound::playOnce(menuMusic);
  sound->Fade(1, 0, first.callback());
  game().frames(25);
  sound->Fade(1, 1, second.callback());
  game().frames(25);
  // The first fade stood at 0.5 after half its second, and half of the way from there to 1 is
  // 0.75. Its completion is dropped when the second fade takes over.
  EXPECT_NEAR(sound->Volume(), 0.75, 1e-9);
  game().frames(50);
  EXPECT_EQ(first.calls, 0);
  EXPECT_EQ(second.calls, 1);
}

TEST_F(GameMusicTest, ASoundMayDisposeItselfAtItsEndAndOneNotPlayingIgnoresFadesAndFollowing) {
  game();
  const auto sound = base::make<GameSound>(motor);
  int ends = 0;
  sound->play(0, 1, 1, {sound.get(), [&] {
                          ++ends;
                          // Disposes the sound from within its own completion. The second call
                          // after the loop must change nothing, and the completion must not run
                          // again.
                          sound->dispose();
                        }});
  ASSERT_TRUE(game().runUntil([&] { return ends > 0; }));
  sound->dispose();
  game().frames(50);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(sounds(), Not(Contains(motor)));

  const auto quiet = base::make<GameSound>(motor);
  quiet->dispose();
  CallCounter faded;
  quiet->Fade(0.5, 0, faded.callback());
  scene::Node rider;
  rider.setZ(1000);
  quiet->setTarget3d(&rider);
  quiet->play(0, 1, 0.8);
  game().frames(50);
  EXPECT_EQ(faded.calls, 0);
  // Had the earlier call to follow the rider been kept, the distance of 1000 would have halved
  // this to 0.4.
  EXPECT_DOUBLE_EQ(quiet->Volume(), 0.8);
  EXPECT_THAT(sounds(), Contains(motor));
}

TEST_F(GameMusicTest, OneUnMuteRestoresTheVolumeUnlessSoundIsSwitchedOff) {
  game();
  const auto& mixer = runtime::Mixer::instance();
  GameMusic::setGlobalVolume(0.5);
  GameMusic::Mute();
  // Muting twice must not store the 0 as the volume to return to, nor call for a second UnMute.
  GameMusic::Mute();
  EXPECT_EQ(mixer.globalVolume(), 0);
  GameMusic::UnMute();
  EXPECT_EQ(mixer.globalVolume(), 0.5);

  Main::SETTINGS->setSound(false);
  GameMusic::Mute();
  GameMusic::UnMute();
  // While sound is switched off in the settings, neither UnMute nor a new volume gets through to
  // the mixer.
  GameMusic::setGlobalVolume(1);
  EXPECT_EQ(mixer.globalVolume(), 0);
}

TEST_F(GameMusicTest, ALevelHasTheMusicAndAmbienceOfItsTimeOfDay) {
  play(1, TimeOfDay::NIGHT);
  EXPECT_THAT(sounds(),
              testing::IsSupersetOf({"/music/menu/levelNight.mp3", "/music/twinlight/2.mp3"}));
  EXPECT_THAT(sounds(), Not(Contains(menuMusic)));
}

TEST_F(GameMusicTest, ASoundOutsideTheLibraryIsAnError) {
  game();
  EXPECT_THAT([] { GameSound::playOnce("/music/none.mp3"); },
              failsWith("There is no sound for path: /music/none.mp3"));
}

using PlainButtonTest = WidgetTest;

TEST_F(PlainButtonTest, ClicksWhenAFingerComesDownOnItWhileItIsEnabled) {
  constexpr const char* click = "/music/inne/btn.mp3";
  const auto button = sheet->addNew<ui::Button>(ui::Texture::solid(100, 100, 0));
  GameMusic::registerButton(*button);

  button->setEnabled(false);
  down(1, {50, 50});
  up(1, {50, 50});
  EXPECT_EQ(playing(click), 0);

  button->setEnabled(true);
  down(1, {50, 50});
  EXPECT_EQ(playing(click), 1);
  // Empties the list, so a click caused by the move or by lifting the finger would show as a new
  // one.
  GameMusic::stopAllMusic();
  move(1, {60, 50});
  up(1, {60, 50});
  EXPECT_EQ(playing(click), 0);
}

} // namespace
} // namespace game

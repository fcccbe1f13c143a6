/*
 * Runs the looping menu and level music and keeps the registry of sounds in play. Starting menu or
 * level music first stops everything, while the stop methods fade the tracks out and dispose of
 * them afterwards. A `GameSound` enters the registry when it plays and leaves it when disposed,
 * and pausing and stopping work through that list. Volume changes pass through the sound setting,
 * and muting remembers the value to restore.
 */
#include "game/Music/GameMusic.h"

#include "game/Main.h"
#include "game/MainMenu/Buttons/SmButton.h"
#include "game/Teren.h"
#include "game/Ustawienia/UserSettings.h"
#include "game/Utils/VectorUtils.h"
#include "runtime/Mixer.h"
#include "ui/Button.h"

#include <limits>
#include <utility>

namespace game {
namespace {

struct Music {
  const char* path;
  double volume;
};

/// By time of day.
constexpr std::array<Music, 3> levelMusics{{
    {"/music/menu/level.mp3", 2},
    {"/music/menu/levelAfterNoon.mp3", 1.5},
    {"/music/menu/levelNight.mp3", 1},
}};
/// Passes enough to outlast any page or level, however long it is left: a thousand of the
/// shortest loop would fall silent after nine hours on a paused level.
constexpr int musicRepeats = std::numeric_limits<int>::max();
constexpr double menuFadeInSeconds = 7;
constexpr double fadeSeconds = 1;

// These three are emptied as soon as a fade-out begins, so null does not mean that the track is
// already silent.
base::Ref<GameSound> menuMusic;
base::Ref<GameSound> levelMusic;
base::Ref<GameSound> ambience;
base::Weak<const Teren> lastTeren;
/// The volume to come back to, while muted.
std::optional<double> volumeBeforeMute;
// Holds a reference to each registered sound, which keeps a sound alive when its starter does not
// hold it.
std::vector<base::Ref<GameSound>> sounds;

base::Ref<GameSound> playLooped(std::string path, double volume) {
  auto music = base::make<GameSound>(std::move(path));
  music->play(0, musicRepeats, volume);
  return music;
}

base::Ref<GameSound> fadeIn(std::string path, double seconds) {
  // Starts at volume 0, so nothing is heard before the fade raises it.
  auto music = playLooped(std::move(path), 0);
  music->Fade(seconds, 1);
  return music;
}

void fadeOut(base::Ref<GameSound>& held) {
  // Emptying the holder first makes a second call do nothing and frees it for a new track while
  // the old one fades.
  if (const auto music = std::exchange(held, nullptr)) {
    music->Fade(fadeSeconds, 0, {music, &GameSound::dispose});
  }
}

void forEachPausable(void (GameSound::*action)()) {
  // Walks a copy, because resuming plays a sound and so registers it, which may change the list.
  for (const auto& sound : std::vector(sounds)) {
    if (sound->Pausable) {
      std::invoke(action, sound);
    }
  }
}

} // namespace

void GameMusic::PlayMenuMusic() {
  stopAllMusic();
  menuMusic = fadeIn("/music/menu/menu.mp3", menuFadeInSeconds);
}

void GameMusic::StopMenuMusic() {
  fadeOut(menuMusic);
}

void GameMusic::playSoundForLevel(const Teren* teren) {
  if (teren) {
    // Remembered even when the call returns early below, so a later call without a terrain uses
    // the newest one. The very first call must pass a terrain.
    lastTeren = teren;
  }
  if (ambience) {
    return;
  }
  stopAllMusic();
  const Music& music = levelMusics[indexOf(lastTeren->Pora().value())];
  levelMusic = playLooped(music.path, music.volume);
  // A terrain without a sound path leaves `ambience` null, so the next call starts the level music
  // afresh.
  if (!lastTeren->soundPath().empty()) {
    ambience = fadeIn(lastTeren->soundPath(), fadeSeconds);
  }
}

void GameMusic::StopSoundForLevel() {
  fadeOut(ambience);
  fadeOut(levelMusic);
}

void GameMusic::stopAllMusic() {
  menuMusic = levelMusic = ambience = nullptr;
  runtime::Mixer::instance().stopAll();
  // The registry is emptied before the loop because `dispose` unregisters each sound, which would
  // otherwise erase from the list being walked.
  for (const auto& sound : std::exchange(sounds, {})) {
    sound->dispose();
  }
}

void GameMusic::Mute() {
  // A second `Mute` must not save the volume again, as it would store the 0 set by the first.
  if (!volumeBeforeMute) {
    volumeBeforeMute = GlobalVolume();
    setGlobalVolume(0);
  }
}

void GameMusic::UnMute() {
  if (const auto volume = std::exchange(volumeBeforeMute, std::nullopt)) {
    setGlobalVolume(*volume);
  }
}

double GameMusic::GlobalVolume() {
  return Main::SETTINGS->sound() ? runtime::Mixer::instance().globalVolume() : 0;
}

void GameMusic::setGlobalVolume(double volume) {
  if (Main::SETTINGS->sound()) {
    runtime::Mixer::instance().setGlobalVolume(volume);
  }
}

void GameMusic::registerSound(const base::Ref<GameSound>& sound) {
  // A sound that is resumed or played again registers once more, hence the check for duplicates.
  VectorUtils::addOnce(sounds, sound);
}

void GameMusic::unRegisterSound(const GameSound* sound) {
  std::erase_if(sounds, [&](const auto& registered) { return registered.get() == sound; });
}

void GameMusic::pauseSounds() {
  forEachPausable(&GameSound::pause);
}

void GameMusic::playSounds() {
  forEachPausable(&GameSound::resume);
}

void GameMusic::registerButton(ui::Button& button) {
  button.touched.add({&button, [&button](const ui::TouchEvent& event) {
                        // Clicks when the touch begins, not on release. `enabled` is read at each
                        // touch, so a button disabled later falls silent.
                        if (button.enabled() && event.touch().phase == ui::TouchPhase::Began) {
                          SmButton::playBtnSound();
                        }
                      }});
}

} // namespace game

#pragma once

#include "game/Music/EmbededSoundLibraryBase.h"
#include "game/Music/GameSound.h"

#include <memory>

namespace ui {
class Button;
}

namespace game {

class Teren;

/// The sound manager: menu and level music, muting, and the registry of playing sounds.
class GameMusic {
public:
  GameMusic() = delete;

  /// Without a library, sounds are played straight from their paths.
  static inline std::unique_ptr<EmbededSoundLibraryBase> EmbededSoundLibrary;

  /// Stops everything, then fades the menu music in.
  static void PlayMenuMusic();
  static void StopMenuMusic();
  /// Starts the music of the terrain's time of day and its ambience, unless an ambience is playing.
  /// Null means the terrain of the last call.
  static void playSoundForLevel(const Teren* teren = nullptr);
  static void StopSoundForLevel();
  /// Cuts off every sound. No completion runs.
  static void stopAllMusic();

  /// One `UnMute` undoes any number of `Mute` calls.
  static void Mute();
  static void UnMute();

  /// While the sound setting is off this reads 0 and cannot be set.
  static double GlobalVolume();
  static void setGlobalVolume(double volume);

  static void registerSound(const base::Ref<GameSound>& sound);
  static void unRegisterSound(const GameSound* sound);
  static void pauseSounds();
  static void playSounds();

  /// Gives a plain button the click sound.
  static void registerButton(ui::Button& button);
};

} // namespace game

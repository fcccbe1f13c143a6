/*
 * Tracks one sound through a weak reference and treats it as gone once it stops playing.
 */
#include "game/Music/SoundSlot.h"

namespace game {

GameSound* SoundSlot::sound() const {
  return _sound && _sound->IsPlaying() ? _sound.get() : nullptr;
}

GameSound* SoundSlot::playIfFree(std::string path, double volume, bool pausable) {
  return sound() ? nullptr : playInstead(std::move(path), volume, pausable);
}

GameSound* SoundSlot::playInstead(std::string path, double volume, bool pausable) {
  stop();
  // The weak reference suffices because `GameMusic` holds the sound from the moment it plays.
  _sound = GameSound::playOnce(std::move(path), volume, pausable);
  return sound();
}

void SoundSlot::stop() {
  if (GameSound* playing = sound()) {
    playing->dispose();
  }
}

} // namespace game

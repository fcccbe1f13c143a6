#pragma once

#include "game/Music/GameSound.h"

namespace game {

/// A place for one sound at a time. It is full only while its sound is playing or paused.
class SoundSlot {
public:
  /// The sound that fills the slot, or null.
  GameSound* sound() const;

  /// Plays once if the slot is free, and returns the new sound; otherwise null.
  GameSound* playIfFree(std::string path, double volume = 1, bool pausable = false);
  /// Plays once, cutting off the sound that filled the slot.
  GameSound* playInstead(std::string path, double volume = 1, bool pausable = false);

  void stop();

private:
  base::Weak<GameSound> _sound;
};

} // namespace game

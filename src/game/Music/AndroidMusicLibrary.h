#pragma once

#include "game/Music/EmbededSoundLibraryBase.h"

#include <map>

namespace game {

/// The 68 sounds that ship with the game.
class AndroidMusicLibrary final : public EmbededSoundLibraryBase {
public:
  AndroidMusicLibrary();

  std::string getSound(const std::string& path) const override;

private:
  std::map<std::string, std::string> _filesByKey;
};

} // namespace game

#pragma once

#include <string>

namespace game {

/// A fixed set of sounds packaged with the application.
class EmbededSoundLibraryBase {
public:
  virtual ~EmbededSoundLibraryBase() = default;

  /// The packaged file that the mixer plays for `path`. A path outside the set is an error.
  virtual std::string getSound(const std::string& path) const = 0;
};

} // namespace game

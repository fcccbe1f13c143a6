#pragma once

namespace scene {
struct Asset;
}

namespace game {

/// Lightning: a flickering bolt with a shock ring at its foot.
class Lightining {
public:
  Lightining() = delete;

  /// Takes one asset of the bolt's model file.
  static void parseAsset(const scene::Asset& asset);

  /// Strikes an enemy on the field that has not been hit yet, or else a random spot.
  static void makeStorm();
};

} // namespace game

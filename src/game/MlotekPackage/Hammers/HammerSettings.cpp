/*
 * Turns a hammer's speed and strength grades into the amounts added to its swings and strikes, and
 * hands out shared hit sounds, each made on first use.
 */
#include "game/MlotekPackage/Hammers/HammerSettings.h"

#include "game/Music/GameSound.h"

#include <array>

namespace game {
namespace {

// By grade.
constexpr std::array speedAddons{0.0, -0.05, -0.1, -0.2};
// The grade is the index, so strength 2 adds 20.
constexpr std::array powerAddons{0, 10, 20, 30};

} // namespace

double HammerSettings::AnimSpeedAddon() const {
  // A grade beyond the table adds nothing: 4 gives 0, not -0.2.
  return Speed < speedAddons.size() ? speedAddons[Speed] : 0;
}

int HammerSettings::HitPowerAddon() const {
  return Strength < powerAddons.size() ? powerAddons[Strength] : 0;
}

const base::Ref<GameSound>& HammerSettings::Sound1() {
  static const auto sound = base::make<GameSound>("/music/inne/hammer.mp3");
  return sound;
}

const base::Ref<GameSound>& HammerSettings::Sound2() {
  static const auto sound = base::make<GameSound>("/music/inne/hammer2.mp3");
  return sound;
}

const base::Ref<GameSound>& HammerSettings::ToySound() {
  static const auto sound = base::make<GameSound>("/music/inne/hammer3.mp3");
  return sound;
}

} // namespace game

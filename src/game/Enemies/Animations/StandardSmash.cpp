/*
 * Does most of its work as it begins: coins, quake, the report to the level page and the points
 * come out together, and then the body is pressed flat and its animator paused. After that it only
 * counts frames. A strong strike adds stars above the spot where the head was.
 */
#include "game/Enemies/Animations/StandardSmash.h"

#include "game/Constants/Consts.h"
#include "game/Constants/Points.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/Malpa.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MlotekPackage/Extras/HammerExtra.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Sprites/ScoreFieldSprite.h"

#include <algorithm>

namespace game {
namespace {

constexpr int smashCountStart = 100;
constexpr double flatThickness = 0.1;

constexpr double powerPerCoin = 14;
/// Taken off any count of coins that is larger.
constexpr unsigned coinDeduction = 2;

constexpr double quakeSeconds = 0.5;
constexpr double quakePower = 10;
constexpr base::Vec3 scoreYVec{0, 60, 0};

constexpr int framesPerStar = 16;
constexpr base::Vec3 starOffset{0, 20, 0};
constexpr double starRadius = 20;

} // namespace

void StandardSmash::onBegin() {
  // Read before the body is tipped over and flattened below, so the stars keep to the standing
  // head's place.
  _starPos = _monkey.model.Glowa().scenePosition() + starOffset;
  EfektyFactory::GoldVulcan(_monkey.position(), Consts::SmashCoinsRadius, coins());
  EfektyFactory::EarthQuake(quakeSeconds, quakePower);
  levelPage::Smash(_hitPower);
  ScoreFieldSprite::show(_monkey.isGorilla() ? Points::SmashGorilla : Points::Smash,
                         _monkey.scenePosition() + scoreYVec);

  _monkey.setRotationX(-90);
  _monkey.setScaleZ(flatThickness);
  _monkey.model.animator().Pause();
}

unsigned StandardSmash::coins() const {
  const auto forPower = static_cast<unsigned>(_hitPower / powerPerCoin *
                                              Mlotek::Settings().Extra->GoldMultipleNumber());
  // With a power of 70 and a multiplier of 1, forPower is 70 / 14 = 5. The deduction turns a count
  // of 3 into 1 but leaves 2 alone, so it never brings a count down to 0.
  const unsigned count = std::max(forPower, Consts::SmashCoinMin) + _monkey.CoinsForSmash();
  return count > coinDeduction ? count - coinDeduction : count;
}

bool StandardSmash::animate() {
  // Calls 1 to 100 go on and the 101st ends it, so stars come at frames 16, 32 and so on up to 96.
  if (++_frames > smashCountStart) {
    return false;
  }
  if (_hitPower > Consts::SuperSmashPower && _frames % framesPerStar == 0) {
    EfektyFactory::Star(_starPos, starRadius, 1);
  }
  return true;
}

} // namespace game

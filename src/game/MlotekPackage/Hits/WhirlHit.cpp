/*
 * Runs a whirl through its stages: it grows, stays for a time set by its level, then shrinks and
 * is removed. Each stage is started by the end of the one before, except that the shrinking waits
 * for the next frame step after the stay. Reach follows the current scale throughout.
 */
#include "game/MlotekPackage/Hits/WhirlHit.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Animation/Animations.h"
#include "game/AssetsPackage/BoomAssets.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/Animations/WhirlDie.h"
#include "game/Enemies/Malpa.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/Main.h"
#include "game/Music/GameSound.h"
#include "game/Utils/MyTimer.h"
#include "game/Utils/Vector3DUtils.h"
#include "ui/Animate.h"

#include <utility>

namespace game {
namespace {

constexpr double radiusAtScaleOne = 100;
constexpr double smallestScale = 0.1;
constexpr double growSeconds = 3.85;
constexpr double shrinkSeconds = 0.5;
constexpr double degreesPerFrame = 6;
// For each level above the first.
constexpr double stayMilliseconds = 1000;
constexpr int strengthBonus = 15;

} // namespace

WhirlHit::WhirlHit(int sila, const base::Vec3& pos, unsigned level)
    : Hit(BoomAssets::GetWhirlMesh(), sila, 0), _level(level) {
  standAt(pos);
  setScale(smallestScale);
}

void WhirlHit::start() {
  static const auto whirlSound = base::make<GameSound>("/music/inne/hits/twirl.mp3");
  EfektyFactory::Boom(position(), Sila);
  whirlSound->play(0, 1);
  // Level 1 grows to 3.1 and so reaches 310 units; each further level adds 10.
  Animations::Add(ui::animate(this, growSeconds, ui::Ease::OutBack)
                      .scale(3 + _level / 10.0)
                      .onComplete({this, &WhirlHit::grown}));
  // Comes after the boom effect, which therefore gets the strength without the bonus. Level 3 adds
  // 30.
  Sila += (static_cast<int>(_level) - 1) * strengthBonus;
}

void WhirlHit::grown() {
  // Level 3 stays for 2000 milliseconds. The test also keeps the unsigned subtraction from
  // wrapping at level 0.
  if (_level > 1) {
    MyTimer::after((_level - 1) * stayMilliseconds, {this, &WhirlHit::endStay});
  } else {
    endStay();
  }
}

void WhirlHit::Animate() {
  yaw(degreesPerFrame * EventCenterEngine::FpsFactor());
  // The exchange clears the flag, so the shrinking starts once. `HitFactory` makes no steps while
  // animations are paused, so a stay that ends in a pause shrinks only afterwards.
  if (std::exchange(_shrinkDue, false)) {
    Animations::Add(ui::animate(this, shrinkSeconds, ui::Ease::Out)
                        .scale(smallestScale)
                        .onComplete({this, &WhirlHit::shrunk}));
  }
}

void WhirlHit::shrunk() {
  _isAnimating = false;
  remove();
}

bool WhirlHit::isInRange(const scene::Node& target) const {
  return Vector3DUtils::getXZDistance(target.position(), scenePosition()) <=
         radiusAtScaleOne * scaleX();
}

base::Ref<DieAnimationSequencer> WhirlHit::getSpecificAnimator(scene::Node& target) {
  if (dynamic_cast<const Malpa*>(&target)) {
    Main::MainAchievemtController().RegisterEvent(AchievementsControllerBase::MonkeyWhirledEvent,
                                                  1);
  }
  return base::make<WhirlDie>(target, base::share(this));
}

} // namespace game

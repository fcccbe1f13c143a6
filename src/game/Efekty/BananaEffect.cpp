/*
 * Throws bananas from a point in staggered arcs, scores each as it lands and then fades it out.
 * BananaVulcan creates the score field and schedules the flights; a flight's start puts its
 * billboard in the scene, and its end calls remove, which counts down and starts the fade. The
 * score field doubles as the sign that a fountain is running, and goes when the last banana lands,
 * while fades may still be playing. Animations are listed weakly so that clear can finish them
 * early.
 */
#include "game/Efekty/BananaEffect.h"

#include "game/Animation/Animations.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Constants/Points.h"
#include "game/Efekty/Scatter.h"
#include "game/MainMenu/Hud/ScoreField3D.h"
#include "game/PoziomyPackage/Poziom.h"
#include "scene/Billboard.h"
#include "ui/Animate.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace game {
namespace {

/// The height of a banana's centre when it lies on the ground.
constexpr double restHeight = 25;
/// An arc peaks at once to twice this height.
constexpr double bananaY = 200;
constexpr double landingSpread = 200 * std::numbers::sqrt2;
constexpr double fadeSeconds = 2;
constexpr double volume = 0.2;
constexpr std::array launchSounds{"/music/inne/banan/1.mp3", "/music/inne/banan/2.mp3",
                                  "/music/inne/banan/3.mp3", "/music/inne/banan/4.mp3"};

} // namespace

void BananaEffect::BananaVulcan(const base::Vec3& pos, unsigned bananaCount) {
  // A count of 0 must stop here: no landing would ever come to take the score field away again.
  if (_scoreField || bananaCount == 0) {
    return;
  }
  _addedBananas = bananaCount;
  _scoreField = base::make<ScoreField3D>();
  // Launches are spaced by delay alone: the third banana waits 2 * 0.05 = 0.1 seconds.
  for (unsigned i = 0; i < bananaCount; ++i) {
    throwBanana(pos, i * launchInterval);
  }
}

void BananaEffect::throwBanana(const base::Vec3& pos, double delay) {
  const base::Ref<scene::Billboard> banana = Grafika::GetBanan();
  banana->setPosition(pos + base::Vec3(0, restHeight, 0));
  // A random value of 0.5 gives a peak of 300.
  const double peak = bananaY * (1 + runtime::random());
  const double x = pos.x + Scatter::eitherWay(landingSpread);
  const double z = pos.z + Scatter::eitherWay(landingSpread);
  const double seconds = 1 + runtime::random() / 2;

  const auto atLaunch = [](const scene::Billboard&) { return 0.0; };
  const auto updateY = [peak](scene::Billboard& flying, double angle) {
    // The angle runs from 0 to pi, so the sine lifts the banana from the ground, peaks halfway and
    // brings it back to rest height. The ground is sampled beneath its current place, so it lands
    // properly on uneven terrain.
    flying.setY(Poziom::getY(flying.x(), flying.z()) + restHeight + peak * std::sin(angle));
  };
  play(ui::animate(banana, seconds)
           .delay(delay)
           .x(x)
           .z(z)
           .to(atLaunch, updateY, std::numbers::pi)
           .onStart({this, [this, banana] { bananAnimStart(banana); }})
           .onComplete({this, [this, banana] { remove(banana); }}));
}

void BananaEffect::bananAnimStart(const base::Ref<scene::Billboard>& banana) {
  // Joining the scene only at launch keeps the waiting bananas from lying visible at the source.
  _scene.addChild(banana);
  static_assert(std::tuple_size_v<decltype(_launchSounds)> == launchSounds.size(),
                "a slot for each launch sound");
  const std::size_t sound = Scatter::anyIndex<launchSounds.size()>();
  _launchSounds.at(sound).playInstead(launchSounds.at(sound), volume);
}

void BananaEffect::remove(const base::Ref<scene::Billboard>& banana) {
  _landingSound.playInstead("/music/inne/coins/3.mp3", volume);
  // Scored before the countdown, so the last banana still has a field to count in. Three bananas
  // bring it to 3000.
  _scoreField->setScore(_scoreField->Score() + Points::BananaScore);
  if (!_scoreField->isOnStage()) {
    _scoreField->addToStage();
  }
  if (--_addedBananas == 0) {
    // The member is emptied before the field leaves the stage, which allows a new fountain from
    // here on.
    std::exchange(_scoreField, nullptr)->removeFromStage();
  }
  const auto removeAfterAlpha = [banana] {
    banana->removeFromParent();
    // Alpha is restored once the billboard is out of the scene, so it would be visible if shown
    // again.
    banana->setAlpha(1);
  };
  play(
      ui::animate(banana, fadeSeconds, ui::Ease::In).alpha(0).onComplete({this, removeAfterAlpha}));
}

void BananaEffect::play(const base::Ref<ui::Tween>& animation) {
  // Entries stay listed after their animation ends; clear therefore has to skip those that are
  // gone or no longer running.
  _anims.emplace_back(animation);
  Animations::Add(animation);
}

void BananaEffect::clear() {
  // Each landing adds a fade.
  while (!_anims.empty()) {
    // The list is swapped out first because finishing a flight appends its fade to _anims, which
    // would invalidate this loop. Three flying bananas take two rounds: the flights, then their
    // fades.
    for (const base::Weak<ui::Tween>& listed : std::exchange(_anims, {})) {
      if (const auto animation = listed.lock(); animation && animation->running()) {
        animation->finish();
      }
    }
  }
}

} // namespace game

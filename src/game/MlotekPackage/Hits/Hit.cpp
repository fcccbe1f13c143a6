/*
 * Runs the life of a hit and answers the enemies that ask about it. launch calls goLive, which
 * lists the hit with HitFactory, tells the hammer's extra and then starts the subclass's effects.
 * Meanwhile IsInRange and Kill gather victims in _targets, with close ones also in _smashObjects,
 * and getDieAnimator joins the kill to a death animation chosen by the subclass. At the end,
 * remove turns the gathered victims into combo and achievement reports.
 */
#include "game/MlotekPackage/Hits/Hit.h"

#include "base/Error.h"
#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/WorldStatistics.h"
#include "game/Enemies/Animations/JumpDie.h"
#include "game/Enemies/Animations/SmashDie.h"
#include "game/Enemies/Extras/ExtrasBase.h"
#include "game/Enemies/Extras/HittedDestroySequence.h"
#include "game/Enemies/Malpa.h"
#include "game/Main.h"
#include "game/MainMenu/Hud/ComboSprite.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MlotekPackage/Extras/HammerExtra.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/Ustawienia/UserSettings.h"
#include "game/Utils/Vector3DUtils.h"
#include "runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double leastStrength = 20;
constexpr double knockBackSpeed = 100;
constexpr double knockBackLift = 0.8;
/// A worn extra flies up to this many degrees off its wearer's line.
constexpr double extraScatter = 10;

// The height is left alone: (0, 5, 10) turned by 90 degrees becomes (10, 5, 0).
base::Vec3 turnedAboutY(const base::Vec3& vector, double degrees) {
  const double cos = std::cos(base::toRadians(degrees));
  const double sin = std::sin(base::toRadians(degrees));
  return {vector.x * cos + vector.z * sin, vector.y, vector.z * cos - vector.x * sin};
}

} // namespace

void Hit::Victims::add(const scene::Node& node) {
  if (!contains(node)) {
    _nodes.emplace_back(&node);
  }
}

bool Hit::Victims::contains(const scene::Node& node) const {
  return std::ranges::any_of(_nodes, [&](const auto& known) { return known.get() == &node; });
}

Hit::Hit(base::Ref<scene::Mesh> hitMesh, double sila, double percent)
    : Sila(base::toInt(std::max(sila, leastStrength))), _hitMesh(std::move(hitMesh)),
      _percent(percent) {
  addChild(_hitMesh);
}

// Separate from the constructor because start is pure virtual and can run only once the subclass
// is fully built.
void Hit::goLive() {
  HitFactory::AddHit(base::share(this));
  Mlotek::Settings().Extra->registerHit(*this);
  start();
}

void Hit::standAt(const base::Vec3& point) {
  setPosition({point.x, Poziom::getY(point.x, point.z), point.z});
}

void Hit::face(const base::Vec3& point, double degrees) {
  lookAt(point);
  // lookAt may also tilt the node, so only its y angle is kept.
  setRotation({0, rotationY() + degrees, 0});
}

const base::Ref<scene::Material>& Hit::hitMat() const {
  return _hitMesh->material;
}

bool Hit::IsInRange(EnemyBase& target) {
  if (!isInRange(target)) {
    return false;
  }
  // Smash distance is measured in x and z alone, so a difference in height does not count. A
  // target the subclass finds out of reach has already been turned away.
  if (Vector3DUtils::getXZDistance(target.position(), scenePosition()) <= Mlotek::SmashDistance()) {
    countSmash(target);
  }
  return true;
}

// The victim lists ignore a repeated target, but the statistics, the extra and the achievements
// are told on each call.
void Hit::countSmash(EnemyBase& target) {
  AchievementsControllerBase& achievements = Main::MainAchievemtController();
  _targets.add(target);
  if (auto* statistics = achievements.getWorldStatistics(Main::SETTINGS->CurrentWorld())) {
    statistics->ReportMonkeySmash(1);
  }
  // Recorded before the extra is told, so that the base isSmash already says yes to this target.
  _smashObjects.add(target);
  Mlotek::Settings().Extra->registerSmash(*this);
  if (const auto* monkey = dynamic_cast<const Malpa*>(&target)) {
    if (monkey->Settings().MeshType == MonkeyMeshTypes::MONKEY) {
      achievements.RegisterEvent(AchievementsControllerBase::MonkeySmashEvent, 1);
    } else if (monkey->Settings().MeshType == MonkeyMeshTypes::GORILA) {
      achievements.RegisterEvent(AchievementsControllerBase::GorillaSmashEvent, 1);
    }
  }
}

bool Hit::isSmash(const scene::Node& target) {
  return _smashObjects.contains(target);
}

void Hit::Kill(scene::Node& target) {
  // Worn extras are remembered here too, though only a Malpa gets a Kill call of its own.
  _targets.add(target);
  if (auto* monkey = dynamic_cast<Malpa*>(&target)) {
    monkey->Kill(*this);
  }
}

base::Ref<DieAnimationSequencer> Hit::getDieAnimator(scene::Node& target) {
  Kill(target);
  return getSpecificAnimator(target);
}

base::Ref<DieAnimationSequencer> Hit::killMonkey(Malpa& monkey, bool smashed) {
  if (smashed) {
    return base::make<SmashDie>(monkey, base::share(this));
  }
  return base::make<JumpDie>(monkey, base::share(this));
}

base::Ref<DieAnimationSequencer> Hit::knockOff(scene::Node& wornExtra) {
  auto* extra = dynamic_cast<ExtrasBase*>(&wornExtra);
  if (!extra) {
    throw base::Error("Can't add animation for given object! " + wornExtra.name);
  }
  return base::make<HittedDestroySequence>(base::share(this), *extra);
}

base::Vec3 Hit::GetHitMoveVector(const scene::Node& object) const {
  base::Vec3 velocity = base::normalizedOr(object.position() - scenePosition()) * knockBackSpeed;
  // The lift replaces the y of the direction. Strength 50 gives 40, which a monkey of gravity 2
  // halves to 20, while an extra of weight 2 gets between 20 and 40.
  velocity.y = Sila * knockBackLift;
  if (const auto* monkey = dynamic_cast<const Malpa*>(&object)) {
    velocity.y /= monkey->getGravity();
  } else if (const auto* extra = dynamic_cast<const ExtrasBase*>(&object)) {
    velocity.y *= (1 + runtime::random()) / extra->Weight();
    velocity = turnedAboutY(velocity, runtime::random() * extraScatter);
  }
  return velocity;
}

void Hit::remove() {
  // RemoveHit may let go of the last other reference, so this one keeps the hit alive until the
  // reports are done.
  const auto self = base::hold(this);
  HitFactory::RemoveHit(*this);

  unsigned struck = 0;
  unsigned smashed = 0;
  for (const auto& target : _targets.nodes()) {
    // The cast leaves out worn extras, and also nodes that no longer exist, since a null pointer
    // casts to null.
    if (dynamic_cast<const Malpa*>(target.get())) {
      ++struck;
      smashed += isSmash(*target) ? 1 : 0;
    }
  }
  // Only exact counts qualify: four smashes register neither event.
  if (smashed == 2) {
    Main::MainAchievemtController().RegisterEvent(AchievementsControllerBase::DoubleSmashEvent, 1);
  } else if (smashed == 3) {
    Main::MainAchievemtController().RegisterEvent(AchievementsControllerBase::TripleSmashEvent, 1);
  }
  // A combo takes at least two monkeys, smashed or not, and a level page to show it.
  if (struck > 1 && levelPage::instance()) {
    levelPage::instance()->comboSprite().combo(struck);
  }
  _hitMesh->dispose();
}

} // namespace game

/*
 * Assembles the heroine from her model, hangs the loaded hammer on her and turns her head towards
 * a monkey each frame. The model's parts are collected first, then the body's texture is loaded,
 * and its arrival triggers the assembly. The hammer comes separately, from the inventory she
 * creates, and settings can be read only after it has been hung.
 */
#include "game/MlotekPackage/Mlotek.h"

#include "base/Error.h"
#include "game/AssetsPackage/AtfLoader.h"
#include "game/Constants/Consts.h"
#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Hammers/HammerBase.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/MlotekPackage/MoodAnimator.h"
#include "game/PoziomyPackage/Poziom.h"
#include "scene/AssetLibrary.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// How far from straight ahead a monkey can be and still hold her attention.
constexpr double watchRadians = 1.5;
constexpr double headTurnLimit = 60;
/// The share of the remaining turn that the head makes each frame.
constexpr double headEasing = 0.1;

base::Weak<Mlotek> current;

double radiansOff(const base::Vec3& forward, const scene::Node& node) {
  // A scene position serves as a direction because she stands at the centre.
  const base::Vec3 direction = base::normalizedOr(node.scenePosition());
  // Rounding can push the dot product just past 1, where `acos` gives NaN.
  return std::acos(std::clamp(glm::dot(forward, direction), -1.0, 1.0));
}

} // namespace

Mlotek::Mlotek() : _moods(base::make<MoodAnimator>(*this)) {
  _rig.mlotek->setScale(Consts::HARACTER_SCALE);
  addChild(_rig.mlotek);
  current = this;
  _inventory = base::make<Inventory>(*this);
}

Mlotek::~Mlotek() = default;

Mlotek* Mlotek::instance() {
  return current.get();
}

const HammerSettings& Mlotek::Settings() {
  if (!current || !current->activeHammer) {
    throw base::Error("No hammer has been hung yet!");
  }
  return current->activeHammer->settings;
}

double Mlotek::SmashDistance() {
  return Settings().SmashDist;
}

void Mlotek::parseAsset(const scene::Asset& asset) {
  if (asset.mesh) {
    _rig.take(asset.mesh);
  }
}

void Mlotek::parsed() {
  // The order matters: the body is dereferenced only after the rig is known to be complete.
  if (!_rig.isComplete() || !AtfLoader::loadMaterial(*_rig.body, {this, &Mlotek::assemble})) {
    throw base::FileError(modelPath, "a part of the body, or its texture, is missing");
  }
}

void Mlotek::assemble() {
  _rig.assemble();
}

void Mlotek::setMlotekFromModel(const base::Ref<HammerBase>& hammer) {
  activeHammer = hammer;
  mlotMesh = hammer->mlot();
  frontCenter = hammer->front();
  backCenter = hammer->back();
  for (const auto& mesh : {mlotMesh, frontCenter, backCenter}) {
    _rig.mlot->addChild(mesh);
  }
}

void Mlotek::update() {
  // Moods and the jump move the head themselves, and easing it here would work against them.
  if (_canLookAt && !_moods->isActive()) {
    chooseMonkeyToWatch();
    turnHead();
  }
  if (activeHammer) {
    activeHammer->Update();
  }
}

void Mlotek::Clear() {
  if (activeHammer) {
    activeHammer->Clear();
  }
}

void Mlotek::chooseMonkeyToWatch() {
  const auto& wave = Poziom::AktywneMalpy();
  const base::Vec3 forward = _rig.glowa->sceneForward();
  // She keeps to one monkey while it is in the wave and within 1.5 radians, about 86 degrees. When
  // it moves out of that range, she has none until the next frame picks another.
  if (_lookAtMonkey && std::ranges::find(wave, _lookAtMonkey.lock()) != wave.end()) {
    if (radiansOff(forward, *_lookAtMonkey) > watchRadians) {
      _lookAtMonkey = nullptr;
    }
    return;
  }
  const auto inSight = std::ranges::find_if(
      wave, [&](const auto& monkey) { return radiansOff(forward, *monkey) < watchRadians; });
  _lookAtMonkey = inSight == wave.end() ? nullptr : inSight->get();
}

void Mlotek::turnHead() {
  scene::Node& head = *_rig.glowaMesh;
  const base::Vec3 now = head.rotation();
  base::Vec3 target(0);
  if (_lookAtMonkey) {
    // `lookAt` turns the head at once, only to find the target angles; the last line sets it again
    // from `now`. For a target of 60 degrees, the head goes from 0 to 6, then to 11.4. Without a
    // monkey it eases back to 0.
    head.lookAt(_rig.glowa->sceneToLocal(_lookAtMonkey->scenePosition()));
    target = head.rotation();
    target.y = std::clamp(target.y, -headTurnLimit, headTurnLimit);
  }
  head.setRotation(now + (target - now) * headEasing);
}

void Mlotek::PlayMoodAnim(unsigned stars) {
  _moods->play(stars);
}

void Mlotek::StopMoodAnimations() {
  _moods->stop();
}

} // namespace game

/*
 * Rolls a wave over the ground from the point of impact until its strength runs out. The
 * constructor places the wave and the hammer's ghost, start adds a StandardHit and the effects,
 * and Animate then grows, fades and moves the wave. Sila works as its clock: it sets each frame's
 * growth and fade, and remove is called once it is no longer positive.
 */
#include "game/MlotekPackage/Hits/ForwardHit.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/AssetsPackage/BoomAssets.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/Malpa.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/Main.h"
#include "game/MlotekPackage/Extras/HammerExtra.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/MlotekPackage/Hits/StandardHit.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Music/SoundSlot.h"
#include "game/PoziomyPackage/Poziom.h"

#include <cmath>

namespace game {
namespace {

// A wave of strength 50 lasts 17 frames, the last of which takes it from 2 to -1.
constexpr int strengthLostPerFrame = 3;
constexpr int framesPerDustPuff = 5;
constexpr double knockBackShare = 0.7;
/// How closely the wave follows the ground rather than the heroine's height.
constexpr double groundFollowing = 0.75;

/// The growth in one frame for each point of strength.
double growthAt(unsigned level) {
  return 0.0005 * (level == 3 ? 1.3 : level == 4 ? 1.6 : 1);
}

} // namespace

ForwardHit::ForwardHit(const Mlotek& mlotek, int sila, const base::Vec3& pos,
                       const base::Vec3& moveVec, unsigned level, double percent)
    : Hit(BoomAssets::GetForwardMesh(), sila, percent), _moveVector(moveVec * (level / 20.0)),
      _scaleFactor(growthAt(level)),
      _ghost(
          base::make<scene::Mesh>(mlotek.mlotMesh->geometry, base::make<scene::ColorMaterial>())) {
  // It lies inside the wave, which would paint it over.
  _ghost->material->drawOrder = scene::DrawOrder::Last;
  _ghost->setRotationX(90);
  _ghost->setScale(sila / 25.0);
  // Pitched forward, the hammer's face is its lowest point: stand that on the ground.
  const double faceDepth = _ghost->geometry->bounds().max.z;
  _ghost->setPosition({0, faceDepth * _ghost->scaleY(), -faceDepth * sila / 20});
  addChild(_ghost);
  standAt(pos);
  face(mlotek.scenePosition(), -180);
}

void ForwardHit::start() {
  static SoundSlot sound;
  // Integer division turns 45 into 22, and the Hit constructor raises anything below 20 back to
  // 20.
  launch<StandardHit>(Sila / 2, position(), 1, StrengthPercent(), false);
  EfektyFactory::Boom(position(), Sila);
  sound.playIfFree("/music/inne/hits/forward.mp3");
}

void ForwardHit::Animate() {
  scaleBy(1 + _scaleFactor * Sila);
  // Worked out before Sila drops, so that the wave's alpha and strength run out together: at alpha
  // 0.9 and strength 60 a frame takes 0.045. Sila must be above zero here.
  const double fade = hitMat()->alpha() * strengthLostPerFrame / Sila;
  for (const auto& material : {hitMat(), _ghost->material}) {
    material->setAlpha(material->alpha() - fade);
  }
  Sila -= strengthLostPerFrame;

  const base::Vec3 next = position() + _moveVector * EventCenterEngine::FpsFactor();
  // With the heroine at height 0 and the ground at 40, the wave rides at 30.
  const double height =
      std::lerp(Mlotek::Position().y, Poziom::getY(next.x, next.z), groundFollowing);
  setPosition({next.x, height, next.z});

  // _steps still holds the number of earlier calls, so the first puff comes on the sixth.
  if (_steps > 0 && _steps % framesPerDustPuff == 0) {
    EfektyFactory::Dust(position(), 1, 1);
  }
  ++_steps;
  if (Sila <= 0) {
    remove();
  }
}

bool ForwardHit::isInRange(const scene::Node& target) const {
  // The reach grows with the wave: at scale 1.5 it is 75.
  return glm::distance(target.position(), scenePosition()) <= unitRadius * scaleX();
}

bool ForwardHit::isSmash(const scene::Node& target) {
  // Looked up before the distance, so that the answer stands after the wave has rolled on and
  // asking again does not report the smash to the extra twice.
  if (_smashedByWave.contains(target)) {
    return true;
  }
  if (glm::distance(target.position(), scenePosition()) > Mlotek::SmashDistance()) {
    return false;
  }
  _smashedByWave.add(target);
  Mlotek::Settings().Extra->registerSmash(*this);
  return true;
}

base::Vec3 ForwardHit::GetHitMoveVector(const scene::Node& object) const {
  return Hit::GetHitMoveVector(object) * knockBackShare;
}

base::Ref<DieAnimationSequencer> ForwardHit::getSpecificAnimator(scene::Node& target) {
  auto* monkey = dynamic_cast<Malpa*>(&target);
  if (!monkey) {
    return knockOff(target);
  }
  Main::MainAchievemtController().RegisterEvent(AchievementsControllerBase::MonkeyForwardedEvent,
                                                1);
  // The wave's position at this moment decides between flattening and throwing, unless an earlier
  // smash is on record.
  return killMonkey(*monkey, isSmash(target));
}

} // namespace game

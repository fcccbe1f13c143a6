/*
 * Strength drives the whole ring: it sets how long the ring lasts and how wide it grows, and the
 * current width decides which targets are reached. The two animations share one duration, and the
 * end of the growth removes the hit.
 */
#include "game/MlotekPackage/Hits/StandardHit.h"

#include "game/Animation/Animations.h"
#include "game/AssetsPackage/BoomAssets.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/Malpa.h"
#include "game/Utils/Vector3DUtils.h"
#include "ui/Animate.h"

namespace game {

StandardHit::StandardHit(int sila, const base::Vec3& pos, unsigned level, double percent,
                         bool particles)
    : Hit(BoomAssets::GetStandardMesh(), sila - 40.0 + 15.0 * level, percent),
      _particles(particles) {
  standAt(pos);
  face(base::Vec3(0), -90);
}

void StandardHit::start() {
  if (_particles) {
    EfektyFactory::Boom(position(), Sila);
  }
  // A weak ring gets extra time, or it would be gone before it was seen.
  const double seconds = Sila / 100.0 + (Sila < 50 ? 0.3 : 0);
  // With `Sila` at 40 the ring lasts 0.4 + 0.3 = 0.7 seconds and grows to scale 3.
  Animations::Add(ui::animate(hitMat(), seconds, ui::Ease::Out).alpha(0));
  Animations::Add(ui::animate(this, seconds, ui::Ease::Out)
                      .scale(1 + Sila / 20.0)
                      .onComplete({this, &StandardHit::remove}));
}

// The reach grows with the ring, so a distant target is caught only once the ring gets there.
// Height is ignored.
bool StandardHit::isInRange(const scene::Node& target) const {
  return Vector3DUtils::getXZDistance(target.position(), scenePosition()) <= unitRadius * scaleX();
}

base::Ref<DieAnimationSequencer> StandardHit::getSpecificAnimator(scene::Node& target) {
  auto* monkey = dynamic_cast<Malpa*>(&target);
  if (!monkey) {
    return knockOff(target);
  }
  return killMonkey(*monkey, isSmash(target) && !monkey->model.isRocketModel());
}

} // namespace game

/*
 * Drives one animation by a step a frame and reports the hits that reach its enemy.
 */
#include "game/Enemies/Animations/AnimationBase.h"

#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/EnemyBase.h"
#include "game/MlotekPackage/Extras/HammerExtra.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/MlotekPackage/Mlotek.h"

namespace game {

void AnimationBase::NextFrame() {
  // A callback may drop the last other reference to this animation, and Reset still has to run on
  // it afterwards.
  const auto self = base::hold(this);
  if (!_begun) {
    _begun = true;
    onBegin();
  }
  if (!animate()) {
    _onComplete.dispatch();
    Reset();
  }
}

void AnimationBase::checkHit(EnemyBase& enemy) {
  // The reference keeps the hit alive while the callbacks run, and these may already replace the
  // calling animation.
  if (const base::Ref<Hit> hit = HitFactory::IsHitted(enemy)) {
    EfektyFactory::StarHit(enemy.scenePosition());
    TriggerOnHit(*hit);
    Mlotek::Settings().Extra->registerEnemyHit(*hit, enemy);
  }
}

} // namespace game

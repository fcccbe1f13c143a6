/*
 * Gives each enemy hit that counts as a smash a 40 percent chance of calling a lightning strike.
 */
#include "game/MlotekPackage/Extras/LightiningExtra.h"

#include "game/Enemies/EnemyBase.h"
#include "game/MlotekPackage/Extras/Lightining.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "runtime/Random.h"

namespace game {

void LightiningExtra::registerEnemyHit(Hit& hit, EnemyBase& target) {
  constexpr double stormChance = 0.4;
  // Without a smash, no random number is drawn.
  if (hit.isSmash(target) && runtime::random() < stormChance) {
    Lightining::makeStorm();
  }
}

} // namespace game

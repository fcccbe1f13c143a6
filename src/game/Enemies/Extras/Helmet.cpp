/*
 * Sends the helmet off at a hit and counts an achievement event if that hit smashed the wearer,
 * which is checked before `Remove` can clear `owner`.
 */
#include "game/Enemies/Extras/Helmet.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Enemies/EnemyBase.h"
#include "game/Enemies/Malpa/MonkeyModel.h"
#include "game/Main.h"
#include "game/MlotekPackage/Hits/Hit.h"

namespace game {

Helmet::Helmet() : ExtrasBase(MonkeyModel::GetHelmet()) {}

void Helmet::onHit(Hit& hit) {
  if (hit.isSmash(*owner)) {
    Main::MainAchievemtController().RegisterEvent(
        AchievementsControllerBase::HelmetMonkeySmashEvent, 1);
  }
  Remove(hit);
}

} // namespace game

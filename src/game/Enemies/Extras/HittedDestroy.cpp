/*
 * Steps a knocked-off item along its trajectory and shows scores on the way until it lands.
 */
#include "game/Enemies/Extras/HittedDestroy.h"

#include "game/Enemies/Extras/ExtrasBase.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "game/PoziomyPackage/Poziom.h"

namespace game {
namespace {

constexpr unsigned framesPerLabel = 20;
constexpr double labelScale = 0.8;

} // namespace

HittedDestroy::HittedDestroy(ExtrasBase& item, const Hit& hit)
    : _item(item), _trajectory{hit.GetHitMoveVector(item)} {
  item.lookAt(hit.scenePosition());
  item.yaw(180);
}

bool HittedDestroy::animate() {
  _trajectory.move(_item);
  // Frames 20, 40 and 60 show the scores for 1, 2 and 3.
  if (++_frames % framesPerLabel == 0) {
    showFlightScore(_item, _frames / framesPerLabel, labelScale);
  }
  _item.pitch(_trajectory.push.y / 10);
  // The flight lasts while `y` is less than the ground's value under the item.
  return _item.y() >= Poziom::getY(_item.x(), _item.z());
}

} // namespace game

/*
 * Writes random offsets into the look-at addons of World::HoverCam, each jolt replacing the last
 * one, until settle resets them.
 */
#include "game/Efekty/CameraShake.h"

#include "game/SceneExtensions/WHoverController.h"
#include "game/Utils/Vector3DUtils.h"
#include "game/World.h"

namespace game::CameraShake {

void jolt(double amount) {
  World::HoverCam->lookAtAddons = Vector3DUtils::getRandomVector(0, amount, 0, amount, 0, amount);
}

void settle() {
  World::HoverCam->resetAddons();
}

} // namespace game::CameraShake

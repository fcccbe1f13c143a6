/*
 * Notes changes of the camera's aim, so that several between two frames cost one update.
 */
#include "scene/LookAtController.h"

#include <utility>

namespace scene {

LookAtController::LookAtController(base::Ref<Camera> target, base::Ref<Node> lookAtObject)
    : _target(std::move(target)), _lookAtObject(std::move(lookAtObject)) {
  if (_target) {
    _target->controller = this;
  }
}

void LookAtController::setLookAtObject(base::Ref<Node> object) {
  _lookAtObject = std::move(object);
  _lookAtPosition.reset();
  notifyChanged();
}

void LookAtController::setLookAtPosition(const base::Vec3& position) {
  _lookAtObject = nullptr;
  _lookAtPosition = position;
  notifyChanged();
}

void LookAtController::updateIfChanged() {
  // The flag is cleared before the update, so a change noted during it remains for the next call.
  if (std::exchange(_changed, false)) {
    update();
  }
}

void LookAtController::notifyChanged() {
  // Turning autoUpdate off does not drop a change already noted.
  _changed = _changed || autoUpdate;
}

} // namespace scene

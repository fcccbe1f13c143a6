/*
 * Moves a camera around an object or a point. Setters store target angles held within the limits,
 * and each update eases the current angles toward them and then places the camera from the current
 * ones. Every change of a setting goes through notifyChanged, so the base class learns of it.
 */
#include "game/SceneExtensions/WHoverController.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// Degrees from its targets at which the camera has arrived.
constexpr double closeEnough = 0.01;

/// Unlike `std::clamp`, this allows a minimum above the maximum.
double limited(double value, double min, double max) {
  // The minimum is applied last and so wins: 50 with a minimum of 20 and a maximum of 10 gives 20.
  return std::max(min, std::min(max, value));
}

// Zero and NaN both count as "not given". A real pan limit of 0 has to be set through
// setMinPanAngle or setMaxPanAngle.
double limitOr(double limit, double none) {
  return limit == 0 || std::isnan(limit) ? none : limit;
}

} // namespace

WHoverController::WHoverController(base::Ref<scene::Camera> target,
                                   base::Ref<scene::Node> lookAtObject, const Orbit& orbit)
    : LookAtController(std::move(target), std::move(lookAtObject)) {
  setDistance(orbit.distance);
  setPanAngle(orbit.panAngle);
  setTiltAngle(orbit.tiltAngle);
  setMinPanAngle(limitOr(orbit.minPanAngle, _orbit.minPanAngle));
  setMaxPanAngle(limitOr(orbit.maxPanAngle, _orbit.maxPanAngle));
  setMinTiltAngle(orbit.minTiltAngle);
  setMaxTiltAngle(orbit.maxTiltAngle);
  setSteps(orbit.steps);
  setYFactor(orbit.yFactor);
  setWrapPanAngle(orbit.wrapPanAngle);
  // Starts the camera at its targets, so the first update places it without easing.
  _currentPanAngle = panAngle();
  _currentTiltAngle = tiltAngle();
}

template <class T> void WHoverController::change(T& setting, T value) {
  if (setting != value) {
    setting = value;
    notifyChanged();
  }
}

void WHoverController::setPanAngle(double angle) {
  change(_orbit.panAngle, limited(angle, _orbit.minPanAngle, _orbit.maxPanAngle));
}

void WHoverController::setTiltAngle(double angle) {
  change(_orbit.tiltAngle, limited(angle, _orbit.minTiltAngle, _orbit.maxTiltAngle));
}

void WHoverController::setDistance(double distance) {
  change(_orbit.distance, distance);
}

void WHoverController::setMinPanAngle(double angle) {
  _orbit.minPanAngle = angle;
  // Applies the new limit to the present target, which might now lie outside it.
  setPanAngle(panAngle());
}

void WHoverController::setMaxPanAngle(double angle) {
  _orbit.maxPanAngle = angle;
  setPanAngle(panAngle());
}

void WHoverController::setMinTiltAngle(double angle) {
  _orbit.minTiltAngle = angle;
  setTiltAngle(tiltAngle());
}

void WHoverController::setMaxTiltAngle(double angle) {
  _orbit.maxTiltAngle = angle;
  setTiltAngle(tiltAngle());
}

void WHoverController::setSteps(unsigned steps) {
  change(_orbit.steps, std::max(steps, 1U));
}

void WHoverController::setYFactor(double factor) {
  change(_orbit.yFactor, factor);
}

void WHoverController::setWrapPanAngle(bool wrap) {
  change(_orbit.wrapPanAngle, wrap);
}

void WHoverController::forceState(double panAngle, double tiltAngle) {
  setPanAngle(panAngle);
  setTiltAngle(tiltAngle);
  // Within the limits, current and target angles are now equal, so the update below places the
  // camera with no easing.
  _currentPanAngle = panAngle;
  _currentTiltAngle = tiltAngle;
  notifyChanged();
  update();
}

void WHoverController::update() {
  if (_currentPanAngle != panAngle() || _currentTiltAngle != tiltAngle()) {
    notifyChanged();
    ease();
  }
  // Runs even when the angles are at rest, since the object looked at may have moved.
  if (target()) {
    placeCamera(*target());
  }
}

void WHoverController::ease() {
  if (_orbit.wrapPanAngle) {
    wrapPan();
  }
  // With 8 steps an update covers a ninth: 90 degrees away, the first moves 10, the next about
  // 8.9.
  const double parts = _orbit.steps + 1.0;
  _currentTiltAngle += (tiltAngle() - _currentTiltAngle) / parts;
  _currentPanAngle += (panAngle() - _currentPanAngle) / parts;
  // The remaining way shrinks but would take very long to reach zero. Snapping to the targets ends
  // the easing and its notifications.
  if (std::abs(tiltAngle() - _currentTiltAngle) < closeEnough &&
      std::abs(panAngle() - _currentPanAngle) < closeEnough) {
    _currentTiltAngle = tiltAngle();
    _currentPanAngle = panAngle();
  }
}

void WHoverController::wrapPan() {
  // Brings the target into 0..360, then shifts the current angle by a full turn if the way is
  // longer than half of one. From 350 to 10 the way is -340, so 350 becomes -10 and the camera
  // turns 20 degrees forward.
  _orbit.panAngle = std::fmod(panAngle(), 360) + (panAngle() < 0 ? 360 : 0);
  const double way = panAngle() - _currentPanAngle;
  if (std::abs(way) > 180) {
    _currentPanAngle += std::copysign(360, way);
  }
}

void WHoverController::placeCamera(scene::Camera& camera) const {
  const base::Ref<scene::Node>& object = lookAtObject();
  const base::Vec3 centre = object ? object->position() : lookAtPosition().value_or(base::Vec3(0));
  const double pan = base::toRadians(_currentPanAngle);
  const double tilt = base::toRadians(_currentTiltAngle);
  // At tilt 90 the camera is straight above the centre, at distance times yFactor: 1000 and 2 give
  // 2000.
  const base::Vec3 outward(std::sin(pan) * std::cos(tilt), std::sin(tilt) * _orbit.yFactor,
                           std::cos(pan) * std::cos(tilt));
  camera.setPosition(centre + distance() * outward);
  if (object) {
    camera.lookAt(object->scenePosition() + lookAtAddons);
  } else if (lookAtPosition()) {
    camera.lookAt(centre);
  }
}

} // namespace game

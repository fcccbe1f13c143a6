/*
 * Converts finger movement into pan and tilt targets, and finger spread or wheel movement into
 * camera distance. One finger drags and two or more pinch; when a finger lifts, both gestures are
 * forgotten and the next event starts a new one. Drags and pinches are measured from a stored
 * starting state rather than from the previous event, so small errors do not add up. The wheel
 * works from the current distance instead, and all zooming ends in the same clamp.
 */
#include "game/CameraTouchControl.h"

#include "game/AssetsPackage/DeviceConfig.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/SceneExtensions/WHoverController.h"
#include "runtime/Application.h"
#include "ui/Node.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// Degrees for each stage unit that the finger moves.
double sensitivity() {
  // With an average frame factor of 1 and a screen 1024 wide, a device other than the iPad gets
  // 0.4 - 0.1 = 0.3 degrees, and one twice as wide gets 0.15. A slow-down number of 0.5 then
  // leaves a quarter of that, while 1 changes nothing.
  constexpr double usual = 0.4;
  constexpr double referenceWidth = 1024;
  const double forDevice = DeviceConfig::Device() == DeviceFlag::IPAD_DEVICE ? 0.15 : -0.1;
  const double degrees = (usual * EventCenterEngine::FpsFactorAverage() + forDevice) *
                         referenceWidth / runtime::Application::instance().screenWidth();
  const double slowDown = SpellFactory::SlowDownNumber();
  return slowDown != 1 ? degrees * slowDown / 2 : degrees;
}

} // namespace

CameraTouchControl::CameraTouchControl(base::Ref<WHoverController> camera)
    : _camera(std::move(camera)) {}

void CameraTouchControl::setZoomRange(double nearest, double farthest) {
  _nearest = nearest;
  _farthest = farthest;
}

void CameraTouchControl::attach(ui::Node& surface) {
  _surface = &surface;
  surface.touched.add({this, &CameraTouchControl::onTouchEvent});
  runtime::Application::instance().pinched.add({this, &CameraTouchControl::onWheel});
}

void CameraTouchControl::detach() {
  // The surface is held weakly and may already be gone, but the application's pinch signal has to
  // be left in either case.
  if (_surface) {
    _surface->touched.removeAllOf(this);
  }
  runtime::Application::instance().pinched.removeAllOf(this);
  _drag.reset();
  _pinch.reset();
}

void CameraTouchControl::rebase() {
  // Also sets up a new drag, whose base fields are still at their defaults. Without a running drag
  // there is nothing to measure.
  if (_drag) {
    _drag->baseFinger = _drag->finger;
    _drag->basePan = _camera->panAngle();
    _drag->baseTilt = _camera->tiltAngle();
  }
}

void CameraTouchControl::onTouchEvent(const ui::TouchEvent& event) {
  const ui::Touch& touch = event.touch();
  // Whichever fingers remain start afresh from where they are.
  if (touch.phase == ui::TouchPhase::Ended) {
    _drag.reset();
    _pinch.reset();
    return;
  }
  const std::vector<ui::Touch> fingers = event.touchesOn(*_surface);
  if (fingers.size() >= 2) {
    pinch(std::abs(fingers[0].position.x - fingers[1].position.x));
  } else {
    drag(touch);
  }
}

void CameraTouchControl::drag(const ui::Touch& touch) {
  if (!_drag) {
    _drag = Drag{.finger = touch.position};
    rebase();
    return;
  }
  _drag->finger = touch.position;
  // The finger is recorded before this return, so a rebase during a freeze starts from its latest
  // place.
  if (SpellFactory::Freeze()) {
    return;
  }
  const ui::Point moved = _drag->finger - _drag->baseFinger;
  // The whole movement since the base is scaled again on each event. If the sensitivity or
  // direction changes in mid-drag, the earlier movement is rescaled too, unless a rebase comes
  // first.
  _camera->setPanAngle(_drag->basePan +
                       sensitivity() * (SpellFactory::DirectionChange() ? -moved.x : moved.x));
  _camera->setTiltAngle(_drag->baseTilt + sensitivity() * moved.y);
}

void CameraTouchControl::pinch(double gap) {
  if (!_pinch) {
    _pinch = Pinch{gap, _camera->distance()};
  } else if (gap > 0) {
    // Distance varies inversely with the gap: a pinch that began with a gap of 100 at distance 600
    // asks for 300 when the gap reaches 200.
    zoomTo(_pinch->distance * _pinch->gap / gap);
  } else if (_pinch->gap > 0) {
    // A gap of 0 would divide by zero, so the limit of that formula is used: as far out as
    // allowed. If the starting gap was 0 as well, the distance stays.
    zoomTo(_farthest);
  }
}

void CameraTouchControl::onWheel(double spread) {
  if (!EventCenterEngine::GamePoused) {
    // A spread above 1 brings the camera closer, and one below 1 moves it away.
    zoomTo(_camera->distance() / spread);
  }
}

void CameraTouchControl::zoomTo(double distance) {
  // The clamp needs nearest <= farthest. Both are 0 until setZoomRange is called, so the range has
  // to be set before the first zoom.
  _camera->setDistance(std::clamp(distance, _nearest, _farthest));
}

} // namespace game

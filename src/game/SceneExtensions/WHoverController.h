#pragma once

#include "scene/LookAtController.h"

#include <limits>

namespace game {

/// The orbit camera: eases toward a pan and a tilt, at a distance from what it looks at.
///
/// Angles are degrees. The setters give the targets; each `update` covers a fixed share of the way.
class WHoverController final : public scene::LookAtController {
public:
  struct Orbit {
    double panAngle = 0;
    double tiltAngle = 90;
    double distance = 1000;
    /// Where a minimum exceeds its maximum, the minimum wins.
    double minTiltAngle = -90;
    double maxTiltAngle = 90;
    double minPanAngle = -std::numeric_limits<double>::infinity();
    double maxPanAngle = std::numeric_limits<double>::infinity();
    /// An update covers 1 / (steps + 1) of the remaining way.
    unsigned steps = 8;
    /// Stretches the orbit upward.
    double yFactor = 2;
    /// Keeps the target pan within 0..360 and turns the short way round.
    bool wrapPanAngle = false;
  };

  /// A pan limit of 0 in `orbit` means no limit.
  WHoverController(base::Ref<scene::Camera> target, base::Ref<scene::Node> lookAtObject,
                   const Orbit& orbit);

  /// Added to the point that the camera faces, from the next update on.
  base::Vec3 lookAtAddons{0};
  double lookAtAddonY() const { return lookAtAddons.y; }
  void setLookAtAddonY(double offset) { lookAtAddons.y = offset; }
  void resetAddons() { lookAtAddons = base::Vec3(0); }

  double panAngle() const { return _orbit.panAngle; }
  double tiltAngle() const { return _orbit.tiltAngle; }
  double distance() const { return _orbit.distance; }
  const Orbit& orbit() const { return _orbit; }
  void setPanAngle(double angle);
  void setTiltAngle(double angle);
  void setDistance(double distance);
  void setMinPanAngle(double angle);
  void setMaxPanAngle(double angle);
  void setMinTiltAngle(double angle);
  void setMaxTiltAngle(double angle);
  /// At least 1.
  void setSteps(unsigned steps);
  void setYFactor(double factor);
  void setWrapPanAngle(bool wrap);

  /// Where the camera is now.
  double currentPanAngle() const { return _currentPanAngle; }
  double currentTiltAngle() const { return _currentTiltAngle; }
  /// Cut toward zero.
  int getCurrentPanAngle() const { return base::toInt(_currentPanAngle); }

  /// Jumps to the angles, even beyond the limits; the targets are held within them.
  void forceState(double panAngle, double tiltAngle);
  void update() override;

private:
  template <class T> void change(T& setting, T value);
  void ease();
  void wrapPan();
  void placeCamera(scene::Camera& camera) const;

  Orbit _orbit;
  double _currentPanAngle = 0;
  double _currentTiltAngle = 0;
};

} // namespace game

#pragma once

#include "base/Math.h"

#include <optional>
#include <span>

namespace game {

/// Turns a list of waypoints into the step that an enemy moves by.
///
/// A step points from the target towards the enemy, who subtracts it. It is worked out once for
/// each stretch, and again when the enemy drifts away from its target.
class PathHandler {
public:
  /// Measured in 3D, so that a mover that overshoots a point gets a shorter step back on the level.
  static constexpr double stepLength = 30;

  /// A target nearer than this, as seen from above, is reached.
  double PathGainedDist = 10;

  /// Ground points (x, z), the spawn point first. They must outlive the walk.
  void setPath(std::span<const base::Vec2> path);

  /// Once per frame. None when the path has run out.
  std::optional<base::Vec3> getMoveVector(const base::Vec3& pos);
  /// Makes the next step aim at the target afresh.
  void PathIsDirty();
  /// Aims past the target and the point after it, or at the last point.
  std::optional<base::Vec3> ForceNextPoint(const base::Vec3& pos);

  /// The target, on the ground; after `PathIsDirty`, the point before it. None before the first
  /// step.
  std::optional<base::Vec3> curentPathPoint() const;
  /// The point that the last step was aimed at.
  std::size_t curentPathIndex() const { return _curentPathIndex; }

private:
  std::optional<base::Vec3> calculateMoveVector(const base::Vec3& pos);
  base::Vec3 onGround(std::size_t index) const;

  std::span<const base::Vec2> _path;
  /// The point that the next step will aim at: one past the target.
  std::size_t _pathIndex = 0;
  std::size_t _curentPathIndex = 0;
  std::optional<base::Vec3> _step;
  double _lastDist = -1;
  bool _pathDirty = false;
};

} // namespace game

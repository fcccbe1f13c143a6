/*
 * Keeps one step vector and reuses it until the target is reached or the mover drifts off.
 * `_pathIndex` is one past the target, so aiming at the next point uses it as it is, and aiming at
 * the same one again first takes it back by one.
 */
#include "game/Enemies/Paths/PathHandler.h"

#include "game/PoziomyPackage/Poziom.h"

namespace game {

void PathHandler::setPath(std::span<const base::Vec2> path) {
  _path = path;
  _pathIndex = 0;
  _curentPathIndex = 0;
  _step.reset();
  _lastDist = -1;
  _pathDirty = false;
}

std::optional<base::Vec3> PathHandler::getMoveVector(const base::Vec3& pos) {
  if (_pathIndex == 0) {
    return calculateMoveVector(pos);
  }
  const double distance = glm::distance(base::Vec2(pos.x, pos.z), _path[_pathIndex - 1]);
  if (_lastDist > 0 && distance > _lastDist) {
    PathIsDirty();
  }
  _lastDist = distance;
  return distance < PathGainedDist || _pathDirty ? calculateMoveVector(pos) : _step;
}

void PathHandler::PathIsDirty() {
  // The flag guards the decrement, so two calls before the next step go back one point, not two.
  if (!_pathDirty && _pathIndex > 0) {
    --_pathIndex;
  }
  _pathDirty = true;
}

std::optional<base::Vec3> PathHandler::ForceNextPoint(const base::Vec3& pos) {
  // With six points and target 2 the index goes from 3 to 4, which skips point 3. If the last
  // point is already the target, the result is none.
  if (_pathIndex + 1 < _path.size()) {
    ++_pathIndex;
  }
  return calculateMoveVector(pos);
}

std::optional<base::Vec3> PathHandler::calculateMoveVector(const base::Vec3& pos) {
  if (_pathIndex >= _path.size()) {
    return std::nullopt;
  }
  _curentPathIndex = _pathIndex++;
  _pathDirty = false;
  _step = base::normalizedOr(pos - onGround(_curentPathIndex)) * stepLength;
  return _step;
}

std::optional<base::Vec3> PathHandler::curentPathPoint() const {
  if (!_step) {
    return std::nullopt;
  }
  return _pathIndex == 0 ? base::Vec3(0) : onGround(_pathIndex - 1);
}

base::Vec3 PathHandler::onGround(std::size_t index) const {
  const base::Vec2& point = _path[index];
  return {point.x, Poziom::getY(point.x, point.y), point.y};
}

} // namespace game

/*
 * Compares, measures and draws vectors, with no state of its own.
 */
#include "game/Utils/Vector3DUtils.h"

#include "runtime/Random.h"

namespace game::Vector3DUtils {

bool AreTheSame(const std::optional<base::Vec3>& first, const std::optional<base::Vec3>& second) {
  return first && second && *first == *second;
}

// Height is ignored: (0, 5, 0) and (3, 100, 4) are 5 apart.
double getXZDistance(const base::Vec3& first, const base::Vec3& second) {
  return glm::length(base::Vec2(first.x - second.x, first.z - second.z));
}

base::Vec3 getRandomVector(double minX, double maxX, double minY, double maxY, double minZ,
                           double maxZ) {
  // A draw of 0.25 between -2 and 6 gives 0.25 * 8 - 2 = 0.
  const auto between = [](double min, double max) { return runtime::random() * (max - min) + min; };
  const double x = between(minX, maxX);
  const double y = between(minY, maxY);
  const double z = between(minZ, maxZ);
  return {x, y, z};
}

} // namespace game::Vector3DUtils

#pragma once

#include "base/Math.h"

#include <optional>

/// Vector operations that the game adds to GLM's.
namespace game::Vector3DUtils {

/// Exact equality; a missing vector equals nothing.
bool AreTheSame(const std::optional<base::Vec3>& first, const std::optional<base::Vec3>& second);

/// The distance as seen from above.
double getXZDistance(const base::Vec3& first, const base::Vec3& second);

/// Each coordinate uniform in [min, max), drawn in the order x, y, z.
base::Vec3 getRandomVector(double minX, double maxX, double minY, double maxY, double minZ,
                           double maxZ);

} // namespace game::Vector3DUtils
